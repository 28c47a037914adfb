#pragma once

#include <optional>
#include <string>

#include "core/Json.h"
#include "core/message/CallDescriptor.h"

namespace eng {
class Director;
}
class LoginPanels;

// The login controller's kinds of login and their requests: WeChat, phone and SMS code, the
// one-tap phone login, the channel SDK, the account of the platform's adapter, the user id and
// the saved token. Remembers what the last interactive or adapter login used, so a re-login can
// send it again. Main thread only.
class LoginKinds {
public:
    LoginKinds(eng::Director& director, LoginPanels& panels) : director_(director), panels_(panels) {}
    LoginKinds(const LoginKinds&) = delete;
    LoginKinds& operator=(const LoginKinds&) = delete;

    void wechatAppLogin();
    void authWechat(const std::string& code);
    void getPhoneCode(const std::string& phone);
    void authPhone(const std::string& phone, const std::optional<std::string>& code);
    void loginAliyunPhone();
    // The one-tap login service's answer with its token, or why it has none.
    void onOneTapToken(const Json& answer);
    void authAliyunPhone(const std::string& accessToken);
    void openChannelLogin();
    void authChannel(const Json& record);
    void sendLogin(const Json& record);
    void authGuid(const std::string& uid);
    void authToken(const std::string& token, const std::string& uid);

    // What the last interactive or adapter login used: a WeChat code (text) or a record; null
    // before one.
    const Json& lastLogin() const { return lastLogin_; }
    const std::string& lastAliyunToken() const { return lastAliyunToken_; }

private:
    // {version, versionName, system} as JSON text.
    static std::string extendText();
    // Sends a login request, behind the loading mask unless told otherwise.
    static void send(const CallDescriptor& descriptor, const Json& body, bool withMask = true);

    eng::Director& director_;
    LoginPanels& panels_;
    Json lastLogin_;
    std::string lastAliyunToken_;
};
