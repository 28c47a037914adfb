/*
 * Turns each way of logging in into one server request, after whatever SDK steps that way needs
 * first. The interactive flows run through nested callbacks and end in one of the auth methods,
 * which gather the platform ids and pass the body to the shared send helper. Login replies are not
 * handled here. Two remembered values, one for the one-tap token and one for the other logins that
 * are kept, are written before the matching request goes out. Callbacks reach the controller
 * afresh instead of holding a pointer to this object.
 */
#include "common/controller/LoginKinds.h"

#include "common/config/LoginSettings.h"
#include "common/controller/LoginController.h"
#include "common/controller/LoginPanels.h"
#include "common/init.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/StringUtil.h"
#include "engine/core/Director.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/aliyun/AliyunPhoneUtils.h"
#include "sdk/wx/WeixinUtils.h"

namespace {

// Compared with the string's byte size: "123" fails on length, while "12a4" passes it and is left
// to the digit check.
constexpr std::size_t kPhoneCodeLength = 4;

}  // namespace

// ---- requests ----

std::string LoginKinds::extendText() {
    PlatformManager& platform = PlatformManager::getInstance();
    // The dump makes this a string, so requests carry `extend` as a text value and not as a nested
    // object.
    return Json{{"version", platform.getPlatformVersion()},
                {"versionName", platform.getAppVersionName()},
                {"system", NativeBridge::getInstance().platformName()}}
        .dump();
}

// The mask goes up before the message is sent, and nothing here takes it down again. The
// descriptor is passed on by address; the callers here hand in GrpcDefines entries, not
// temporaries.
void LoginKinds::send(const CallDescriptor& descriptor, const Json& body, bool withMask) {
    if (withMask) DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&descriptor, body);
}

// The user id travels as `guid`. Neither remembered value is touched, so a saved-token login
// leaves the last interactive login available.
void LoginKinds::authToken(const std::string& token, const std::string& uid) {
    send(GrpcDefines::auth_authToken,
         {{"token", token}, {"guid", uid}, {"extend", extendText()}, {"gameId", common::SERVER_GAME_ID()}});
}

// ---- WeChat ----

void LoginKinds::wechatAppLogin() {
    PlatformManager& platform = PlatformManager::getInstance();
    // A Windows debug run skips both SDK steps but still goes through authWechat, so the fixed
    // code is remembered like a real one.
    if (platform.isWinDebug()) return authWechat(LoginSettings::kDesktopWechatCode);
    // Captured by copy below, because the install check may answer after this method has returned.
    // The same fields serve both SDK calls.
    const Json fields = {{"checkSignature", false}, {"appId", platform.sdkIds().PLT_WX_APPID}};
    WeixinUtils::isWXAppInstalled({fields, [fields](const Json& ret, const Json&) {
                                       if (!WeixinUtils::readInstalled(ret)) {
                                           DisplayUtils::openAlert(WeixinUtils::NOT_INSTALLED_ALERT);
                                           return;
                                       }
                                       // Authorisation starts only once the install check has
                                       // succeeded. This inner callback captures nothing and finds
                                       // the controller when it runs.
                                       WeixinUtils::auth({fields, [](const Json& answer, const Json&) {
                                                              // The code itself is a credential.
                                                              printLog("wechatLoginCallBack", "answer arrived");
                                                              const auto code = WeixinUtils::readAuthCode(answer);
                                                              // An answer without a code ends the flow here, with
                                                              // no request and no mask.
                                                              if (code)
                                                                  LoginController::getInstance().authWechat(*code);
                                                          }});
                                   }});
}

void LoginKinds::authWechat(const std::string& code) {
    // Stored as plain text, whereas the channel and adapter logins store a whole record, so
    // readers of lastLogin() must tell the two apart.
    lastLogin_ = code;
    PlatformManager& platform = PlatformManager::getInstance();
    send(GrpcDefines::auth_authWeChat, {{"code", code},
                                        {"gameId", common::SERVER_GAME_ID()},
                                        {"appId", platform.sdkIds().PLT_WX_APPID},
                                        {"extend", extendText()},
                                        {"platformId", platform.getPlatformId()},
                                        {"channelId", platform.getPlatform()}});
}

// ---- phone and SMS code ----

void LoginKinds::getPhoneCode(const std::string& phone) {
    // Checked before sending, so a bad number costs no request and raises no mask.
    if (!StringUtil::isPhoneNumber(phone)) return panels_.reportBadPhone();
    send(GrpcDefines::auth_verifyPhone, {{"phone", phone}});
}

void LoginKinds::authPhone(const std::string& phone, const std::optional<std::string>& code) {
    // The number is judged before the code: when both are wrong, the player hears only about the
    // number.
    if (!StringUtil::isPhoneNumber(phone)) return panels_.reportBadPhone();
    // Only digits: the code travels to the server as typed.
    if (!code || code->size() != kPhoneCodeLength || !StringUtil::isNumber(*code)) {
        DisplayUtils::showToast(LoginController::BAD_CODE_TEXT);
        return;
    }
    PlatformManager& platform = PlatformManager::getInstance();
    send(GrpcDefines::auth_authPhone, {{"phone", phone},
                                       {"msgCode", *code},
                                       {"gameId", common::SERVER_GAME_ID()},
                                       {"extend", extendText()},
                                       {"platformId", platform.getPlatformId()},
                                       {"channelId", platform.getPlatform()}});
}

// ---- one-tap phone login ----

void LoginKinds::loginAliyunPhone() {
    // Refused before any SDK step; the player gets the alert and then all the login buttons to
    // choose from.
    if (PlatformManager::getInstance().isWinDebug() || !AliyunPhoneUtils::isSupported()) {
        DisplayUtils::openAlert(AliyunPhoneUtils::UNSUPPORTED_ALERT);
        return panels_.openSwitch();
    }
    // The mask covers the whole chain of SDK steps. Every failing branch must therefore hide it,
    // while the token branch leaves it up for the request.
    DisplayUtils::showLoading();
    // Captures nothing, so the copies held by the callbacks stay valid after this method returns.
    // With showAll the other login buttons are offered; without it the buttons stay as they are,
    // as when mobile data is merely switched off.
    auto failWith = [](const char* text, bool showAll) {
        DisplayUtils::hideLoading();
        DisplayUtils::openAlert(text);
        if (showAll) LoginController::getInstance().openSwitch();
    };
    // Three steps in order, each started from the callback of the one before: SIM support, mobile
    // data, then the token. A failure stops the chain, so no token is asked for without the first
    // two.
    AliyunPhoneUtils::simSupportedIsOK(
        {Json::object(), [failWith](const Json& sim, const Json&) {
             if (!AliyunPhoneUtils::readResult(sim)) return failWith(LoginController::NO_SIM_TEXT, true);
             AliyunPhoneUtils::checkDeviceCellularDataEnable(
                 {{{"orientation", "landscape"}}, [failWith](const Json& data, const Json&) {
                      if (!AliyunPhoneUtils::readResult(data)) return failWith(LoginController::NO_DATA_TEXT, false);
                      AliyunPhoneUtils::getLoginTokenWithTimeout(
                          {Json::object(), [](const Json& answer, const Json&) {
                               LoginController::getInstance().kinds().onOneTapToken(answer);
                           }});
                  }});
         }});
}

void LoginKinds::onOneTapToken(const Json& answer) {
    // A token goes straight to the request. For every other answer the mask comes down and all the
    // login buttons open; the kind only decides which alert is shown.
    const AliyunPhoneUtils::LoginToken token = AliyunPhoneUtils::readLoginToken(answer);
    using Kind = AliyunPhoneUtils::LoginToken::Kind;
    if (token.kind == Kind::Token) return authAliyunPhone(token.token);
    DisplayUtils::hideLoading();
    if (token.kind == Kind::NoToken) DisplayUtils::openAlert(LoginController::NO_TOKEN_TEXT);
    if (token.kind == Kind::Failed) DisplayUtils::openAlert(LoginController::UNSTABLE_TEXT);
    panels_.openSwitch();
}

void LoginKinds::authAliyunPhone(const std::string& accessToken) {
    // Kept apart from lastLogin_, so a one-tap login does not overwrite the code or record of
    // another kind.
    lastAliyunToken_ = accessToken;
    PlatformManager& platform = PlatformManager::getInstance();
    send(GrpcDefines::auth_authByAliyun, {{"accessToken", accessToken},
                                          {"gameId", common::SERVER_GAME_ID()},
                                          {"extend", extendText()},
                                          {"platformId", platform.getPlatformId()},
                                          {"channelId", platform.getPlatform()}});
}

// ---- the channel SDK and the platform's adapter ----

void LoginKinds::openChannelLogin() {
    // The capture refers to the director itself, not to this object, so the answer may come after
    // the controller is gone: the lookup then gives null and the answer is dropped.
    PlatformManager::getInstance().login([&director = director_](const Json& answer) {
        auto* self = director.findService<LoginController>();
        if (!self) return;
        if (Record::toInt64(Record::field(answer, "code")) == 0) {
            // Remembered here because authChannel does not store its record. Only an answer with
            // code 0 gets this far, so a failed SDK login keeps the earlier value.
            self->kinds().lastLogin_ = answer;
            return self->authChannel(answer);
        }
        // A refusal is shown only when the SDK supplied a message.
        if (const std::string msg = Record::text(answer, "msg"); !msg.empty()) DisplayUtils::showToast(msg);
    });
}

void LoginKinds::authChannel(const Json& record) {
    PlatformManager& platform = PlatformManager::getInstance();
    send(GrpcDefines::auth_authByChannel, {{"accessToken", Record::text(record, "accessToken")},
                                           {"openId", Record::id(record, "openId")},
                                           {"appId", Record::id(record, "appId")},
                                           {"authType", Record::field(record, "authType")},
                                           {"extend", extendText()},
                                           {"gameId", common::SERVER_GAME_ID()},
                                           {"platformId", platform.getPlatformId()},
                                           {"channelId", platform.getPlatform()}});
}

void LoginKinds::sendLogin(const Json& record) {
    // Stored before the type is looked at, so a record of a type not handled below is remembered
    // although nothing is sent for it.
    lastLogin_ = record;
    // A type that yields no number equals neither constant, and the method then ends without a
    // request.
    const std::optional<int64_t> type = Record::toInt64(Record::field(record, "type"));
    if (type == PlatformManager::LOGINTYPE_RANDOM) {
        // The adapter's uid and token serve as user name and password. This is the one call that
        // turns the mask off.
        send(GrpcDefines::auth_authAccount,
             {{"userName", Record::id(record, "uid")},
              {"password", Record::field(record, "token")},
              {"extend", extendText()},
              {"platformId", PlatformManager::getInstance().getPlatformId()}},
             false);
    } else if (type == PlatformManager::LOGINTYPE_GUID) {
        authGuid(Record::id(record, "uid"));
    }
}

void LoginKinds::authGuid(const std::string& uid) {
    if (PlatformManager::getInstance().isWinDebug()) {
        printLog(LoginController::TAG, "a login by user id alone is refused on this build");
        return;
    }
    // Sent directly and not through send, so no mask appears. The game id comes from
    // PlatformManager here, while the other requests that carry one use SERVER_GAME_ID.
    MessageCenter::getInstance().sendMsg(&GrpcDefines::auth_authByGuid,
                                         {{"guid", uid}, {"gameId", PlatformManager::getInstance().getGameId()}});
}
