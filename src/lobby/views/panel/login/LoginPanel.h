#pragma once

#include <vector>

#include "common/views/LoginButtonPanel.h"
#include "core/view/BaseNode.h"

namespace eng {
class Node;
}

// The login buttons in the lower part of the start scene: one-tap, WeChat, other phone and the
// channel SDK, behind the agreement check box. All buttons start hidden; the login controller
// chooses which to show. Main thread only.
class LoginPanel final : public BaseNode, public LoginButtonPanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.login.LoginPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_login_panel";
    static constexpr const char* AGREE_FIRST_TEXT = "请先阅读并同意用户协议和隐私协议";
    static constexpr float kRowY = -169.f;

    LoginPanel();
    // Builds one and adds it to the running scene; nullptr without a running scene.
    static LoginPanel* create();
    // Lets the login controller build this panel.
    static void registerClass();

    // Hides the four buttons, then shows the listed ones in one row, in list order; an empty
    // list changes nothing.
    void showBtn(const std::vector<eng::Node*>& buttons);
    void showQuickLogin() override;
    void showAllLoginBtn() override;
    void showSdkLogin() override;
    void hideAllBtn() override;

    eng::Node* button(const char* name) const;
    bool isAgreed() const;

protected:
    void onLoad() override;

private:
    void bindLogin(const char* name, void (*login)());
};
