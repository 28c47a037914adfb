#pragma once

#include "core/view/BasePanel.h"
#include "lobby/views/common/TitleTapCounter.h"

// The customer-service dialog: the online-service page, the log upload, the service account on
// WeChat (shown while that feature is open) with its copy button, and the taps on the title
// that open the environment switch. The help button and the hotline stay hidden.
class CustomerPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.customer.CustomerPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_customer_panel";

    CustomerPanel();
    static void registerClass();
    const TitleTapCounter& taps() const { return taps_; }

protected:
    void onLoad() override;

private:
    TitleTapCounter taps_;
};
