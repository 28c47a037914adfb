#pragma once

#include <functional>

#include "core/Json.h"
#include "core/view/BasePanel.h"

// "解散成功": the name and number of the club just dismissed, with one button that enters the
// club screens again (which closes the lobby and this dialog with it). It does not close itself;
// the back key closes it without entering again. One at a time; main thread only.
class ClubDismissClubSuccessPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubDismissClubSuccessPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_dismiss_club_success";
    using ConfirmCallback = std::function<void(ClubDismissClubSuccessPanel&)>;

    // Without a callback the button enters the clubs again itself.
    explicit ClubDismissClubSuccessPanel(const Json& params, ConfirmCallback confirmCallback = {});
    static void registerClass();

    void confirm();

protected:
    void onLoad() override;

private:
    Json club_;
    ConfirmCallback confirmCallback_;
};
