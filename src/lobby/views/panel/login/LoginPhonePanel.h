#pragma once

#include <string>

#include "common/views/LoginPhoneView.h"
#include "core/view/BasePanel.h"
#include "engine/core/TimerHandle.h"

namespace eng {
class EditBox;
class Node;
}  // namespace eng

// The phone dialog: a phone number and an SMS code, the get-code button with its 60-second
// resend countdown, and the login button. It checks nothing itself beyond the tip line; the
// login controller checks the number and the code before anything is sent. What is typed is
// never logged. Main thread only.
class LoginPhonePanel final : public BasePanel, public LoginPhoneView {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.login.LoginPhonePanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_loginphone_panel";
    static constexpr int kCountdownSeconds = 60;

    LoginPhonePanel();
    static void registerClass();

    void showBindTip(const std::string& text = {}) override;
    void showTicker() override;

    int getRemainingSeconds() const { return remaining_; }
    eng::EditBox* telEditBox() const;
    eng::EditBox* codeEditBox() const;

protected:
    void onLoad() override;

private:
    void tick();
    eng::Node* child(const char* name) const;
    std::string textOf(eng::EditBox* box) const;

    int remaining_ = 0;
    eng::TimerHandle ticker_;
};
