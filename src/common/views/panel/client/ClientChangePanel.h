#pragma once

#include <string>

#include "core/view/BasePanel.h"

// The developers' environment switch: one of the four environments, whitelist mode and the
// access code, handed to the host service, which checks the code and restarts on success.
// Main thread only.
class ClientChangePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "common.views.panel.client.ClientChangePanel";

    ClientChangePanel();
    static void registerClass();

    int selectedIndex() const { return selected_; }
    // The environment of the selected toggle, or the current one when none has that index.
    std::string selectedEnv() const;

protected:
    void onLoad() override;

private:
    void confirm();

    int selected_ = 0;
};
