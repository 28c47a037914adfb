#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "lobby/model/MailData.h"

// One mail: its title, its body and, for an award mail, its attachments with the claim button;
// any other mail can be deleted. Opening an unread mail marks it read without the loading mask.
// It does not redraw itself: the controller closes it after a claim or delete that succeeded.
class MailDetailPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mail.MailDetailPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mail_detail_panel";
    static constexpr float REWARD_MARGIN = 3;

    // `args`: the mail's server record.
    explicit MailDetailPanel(const Json& args);
    static void registerClass();
    const MailData& data() const { return _data; }

protected:
    void onLoad() override;

private:
    // The controller's record of this mail as it stands now (read once its reply is in), or the
    // panel's own copy when the inbox no longer holds it.
    std::vector<const MailData*> current() const;
    void fillRewards();

    MailData _data;
};
