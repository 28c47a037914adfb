#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
class Node;
}  // namespace eng
class LoginAlerts;
class LoginKinds;
class LoginPanels;
class LoginRecordStore;
class UserData;

// Logs the player in over the server stream: opens the stream client, picks the login kind on
// every connect, sends the login requests and judges their replies, keeps the saved login record
// per gateway (its token protected at rest) and the current user, and shows the kick, net-error
// and failed re-login alerts. One per director; main thread only.
//
// The work is done by its sections: the kinds of login (LoginKinds), the saved login and its
// token (LoginRecordStore), the kicks and the alerts (LoginAlerts) and the login panels
// (LoginPanels). The controller keeps the choice of the login on every connect, the judgement
// of the replies and the current user, and forwards the rest.
class LoginController : public Service<LoginController> {
public:
    static constexpr const char* CURUSER_KEY = "LOBBY_LOGIN_CURUSER_KEY_MW";
    static constexpr const char* CURUSER_UID_KEY = "LOBBY_LOGIN_CURUSER_KEY_MW_UID";
    static constexpr const char* DAY_TIME_KEY = "LOBBY_LOGIN_CURUSER_KEY_DAY_TIME_INFO";
    static constexpr const char* SWITCH_VALUE = "SWITCH_VALUE_IN_GAME";
    static constexpr const char* LOGIN_PHONE_PANEL = "lobby.views.panel.login.LoginPhonePanel";
    static constexpr const char* TAG = "LoginController";

    static constexpr const char* BAD_PHONE_TEXT = "手机号不正确";
    static constexpr const char* BAD_CODE_TEXT = "请输入4位验证码";
    static constexpr const char* PHONE_FAILED_TEXT = "手机号登录失败";
    static constexpr const char* COPIED_TEXT = "复制成功";
    static constexpr const char* RESTART_TEXT = "重启游戏";
    static constexpr const char* NET_ERROR_TEXT = "当前网络已断开，请检查您的网络状况";
    static constexpr const char* RELOGIN_FAILED_TEXT = "重连登录失败，请稍后重试";
    static constexpr const char* KICK_TEXT = "发现了新的客户端版本，请重启游戏进行更新";
    static constexpr const char* DISCONNECT_TEXT = "您的账号已在其他设备登录";
    static constexpr const char* RELOGIN_BUTTON = "重新登录";
    static constexpr const char* SAVED_LOGIN_LOST_TEXT = "登录信息已失效，请重新登录";
    static constexpr const char* TOKEN_REFUSED_TEXT = "当前账号在其他设备登录过，请重新获取授权";
    static constexpr const char* RETRY_BUTTON = "再试一次";
    static constexpr const char* SESSION_FAILED_TEXT = "更新session失败，服务器可能重启了connector， 请等待几分钟重进";
    static constexpr const char* NO_SIM_TEXT =
        "当前设备不支持手机一键登录，请确定手机没有被root并同时开启了3g/4g网络, 或者采用其他登录方式";
    static constexpr const char* NO_DATA_TEXT = "请开启3g/4g网络才能进行手机一键登录";
    static constexpr const char* NO_TOKEN_TEXT = "当前设备不支持手机一键登录，请采用其他登录方式";
    static constexpr const char* UNSTABLE_TEXT = "当前3g/4g网络不稳定，请采用其他登录方式";

    // Builds the login button node, already added to the running scene; the lobby area sets it.
    using LoginPanelFactory = std::function<eng::Node*()>;

    explicit LoginController(eng::Director& director);
    ~LoginController();
    LoginController(const LoginController&) = delete;
    LoginController& operator=(const LoginController&) = delete;

    static void setLoginPanelFactory(LoginPanelFactory factory);

    // --- starting and choosing ---
    // Opens the default stream client to the gateway the host service chose; every connect of
    // that client then logs in.
    void startLogin();
    void openLoginPanel();
    void openSwitch();
    void openLoginPhonePanel();

    // --- the login kinds ---
    void wechatAppLogin();
    void authWechat(const std::string& code);
    void getPhoneCode(const std::string& phone);
    void authPhone(const std::string& phone, const std::optional<std::string>& code);
    void loginAliyunPhone();
    void authAliyunPhone(const std::string& accessToken);
    void openChannelLogin();
    void authChannel(const Json& record);
    void sendLogin(const Json& record);
    // Logs in by a user id alone. No adapter of this system hands in such a record, and the
    // desktop build refuses it: it would let anyone log in as anyone.
    void authGuid(const std::string& uid);
    void authToken(const std::string& token, const std::string& uid);

    // --- the player's own actions ---
    void switchAccount();
    void copyUserId();
    void reportUser();

    // --- saved login ---
    // The last logged-in user id (empty when none).
    std::string getSaveUserId();
    // The saved login record of this gateway, its token in clear, or nothing when there is
    // none or it cannot be read.
    std::optional<Json> getLastUserInfo();

    // --- alerts ---
    void openLoginFailed();
    void closeFailedAlert();
    void openNetErrorAlert();
    void closeNetErrorAlert();
    bool isFailedAlertOpen() const;
    bool isNetErrorAlertOpen() const;

    // --- replies (the "common" handler group) ---
    // The status of a login reply, which carries it as `result` or as `authResult`; none when
    // it has neither.
    static std::optional<int64_t> resultOf(const Json& reply);
    void processPhoneCode(const Json& reply);
    void processPhone(const Json& reply);
    void processWechat(const Json& reply);
    void processAliyunPhone(const Json& reply);
    void processAuthToken(const Json& reply);
    void processChannelLogin(const Json& reply);
    void processLoginByGuid(const Json& reply);
    void processReLogin(const Json& push);
    void processLogin(const Json& reply);

    // --- the current user ---
    // The logged-in player, or nullptr before the first accepted login of the run.
    UserData* getCurUser() const { return curUser_.get(); }
    // The current user's id; empty before the first accepted login.
    std::string getCurUserID() const;
    void checkCurDayFirstLogin();
    bool getCurUserIsCurDayFirstLogin() const { return dayFirstLogin_; }

    // The auth retry count since the last accepted login.
    int getAuthRetryCount() const { return authRetry_; }

    // ---- the sections ----
    // Their deferred callbacks find the controller anew when they run and reach their section
    // through it.
    LoginKinds& kinds() { return *kinds_; }
    LoginPanels& panels() { return *panels_; }

private:
    void onConnect();
    // False (and the player told) when the saved login cannot be used: the caller logs in
    // the other way.
    bool loginByToken();
    bool acceptedReply(const Json& reply) const;
    bool buildCurrentUser(const Json& reply);
    void afterLogin(bool isFirst);
    void bindPush();

    eng::Director& director_;
    std::unique_ptr<UserData> curUser_;
    int authRetry_ = 0;
    bool dayFirstLogin_ = false;
    // Made in this order, each given the ones before it that it works with.
    std::unique_ptr<LoginRecordStore> records_;
    std::unique_ptr<LoginAlerts> alerts_;
    std::unique_ptr<LoginPanels> panels_;
    std::unique_ptr<LoginKinds> kinds_;
};
