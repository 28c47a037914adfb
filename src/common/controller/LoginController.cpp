#include "common/controller/LoginController.h"

#include <stdexcept>
#include <utility>

#include "common/config/CMNEventConfig.h"
#include "common/config/LoginSettings.h"
#include "common/controller/BroadController.h"
#include "common/controller/HostController.h"
#include "common/controller/ItemController.h"
#include "common/controller/MiniGameController.h"
#include "common/init.h"
#include "common/model/TokenCipher.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "common/views/LoginButtonPanel.h"
#include "common/views/LoginPhoneView.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "platform/PlatformManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/aliyun/AliyunPhoneUtils.h"
#include "sdk/general/ClipboardUtils.h"
#include "sdk/push/PushUtils.h"
#include "sdk/wx/WeixinUtils.h"

namespace {

constexpr const char* kLoginModules[] = {"club.run", "match.run", "voice.run", "im.run"};
constexpr const char* kMaskedBackScenes[] = {"PDKGameScene", "PHZGameScene", "MJGameScene", "CNChessGameScene",
                                             "CNChessReplayScene"};
constexpr int kRetryResult = 10;
constexpr int kSessionResult = 5;
constexpr int kTokenRefused = 1;
constexpr std::size_t kPhoneCodeLength = 4;

LoginController::LoginPanelFactory& panelFactory() {
    static LoginController::LoginPanelFactory factory;
    return factory;
}

std::string textOf(const Json& record, const char* key) {
    if (!record.is_object()) return {};
    const auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return {};
}

std::optional<int64_t> numberOf(const Json& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return std::nullopt;
    return it->get<int64_t>();
}

// Every login reply carries its status as `authResult` or `result`.
std::optional<int64_t> resultOf(const Json& reply) {
    if (auto r = numberOf(reply, "result")) return r;
    return numberOf(reply, "authResult");
}

void restart() {
    DeviceManager::restartGame();
}

}  // namespace

LoginController& LoginController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("LoginController needs a director");
    return director->service<LoginController>();
}

LoginController::LoginController(eng::Director& director) : director_(director) {
    if (director.findService<LoginController>()) throw std::logic_error("singleton mode");
    EventUtils::registeAllListeners(
        TAG, {EventUtils::createEventCustomListener(CORE_GRPC_CLIENT_KICK,
                                                    [this](Json& e) { onKick(e.value("data", Json())); }),
              EventUtils::createEventCustomListener(CORE_NET_ERROR, [this](Json&) { openNetErrorAlert(); })});
}

LoginController::~LoginController() {
    EventUtils::removeAllListeners(TAG);
    if (shellListener_) {
        if (auto* shell = director_.findService<VudaraService>()) shell->removeCallback(shellListener_);
    }
}

void LoginController::setLoginPanelFactory(LoginPanelFactory factory) {
    panelFactory() = std::move(factory);
}

std::string LoginController::getCurUserID() const {
    return curUser_ ? curUser_->getUserId() : std::string();
}

// --- starting and choosing ---

void LoginController::startLogin() {
    const auto [host, port] = HostController::getInstance().getK8sHost();
    if (gatewaySuffix_.empty()) gatewaySuffix_ = host + ":" + std::to_string(port);
    MessageCenter::getInstance().createNetClient(
        host, port,
        [&director = director_](bool ok) {
            // The stream client may outlive this controller while the director shuts down.
            if (auto* self = director.findService<LoginController>(); self && ok)
                tryCall([self] { self->onConnect(); });
        },
        MessageCenter::NET_TYPE_GRPC, MessageCenter::DEFAULT_GRPC);
}

void LoginController::onConnect() {
    closeNetErrorAlert();
    PlatformManager& platform = PlatformManager::getInstance();
    const bool hasLast = !lastLogin_.is_null();
    if (platform.getLoginType() == PlatformManager::LOGINTYPE_SDK) {
        if (curUser_ && hasSavedRecord()) return loginByToken();
        if (hasLast) return authChannel(lastLogin_);
        return openLoginPanel();
    }
    if (platform.isMWLogin() && !platform.isIOSReview()) {
        if (hasSavedRecord()) return loginByToken();
        if (lastLogin_.is_string()) return authWechat(lastLogin_.get<std::string>());
        return openLoginPanel();
    }
    // Desktop builds and store review: a re-login after a reconnect uses the session's token,
    // so the server sees the same session come back; the first login goes through the adapter.
    if (curUser_ && hasSavedRecord()) return loginByToken();
    if (hasLast) return sendLogin(lastLogin_);
    platform.login([&director = director_](const Json& answer) {
        if (auto* self = director.findService<LoginController>()) self->sendLogin(answer);
    });
}

bool LoginController::hasSavedRecord() {
    const std::string text = director_.service<eng::KeyValueStore>().getStringForKey(recordKey());
    return !text.empty();
}

void LoginController::loginByToken() {
    const std::optional<Json> record = readRecord();
    if (!record) {
        printLog(TAG, "the saved login record cannot be read; nothing sent");
        return;
    }
    authToken(textOf(*record, "token"), textOf(record->value("userInfo", Json()), "guid"));
}

void LoginController::openLoginPanel() {
    if (eng::Node* old = loginPanel_.get()) old->removeFromParent();
    loginPanel_ = {};
    if (panelFactory()) {
        if (eng::Node* node = panelFactory()()) loginPanel_ = node->getRef();
    }
    VudaraService& shell = VudaraService::getInstance();
    if (shellListener_) shell.removeCallback(shellListener_);
    shellListener_ = VudaraService::makeListener([&director = director_](const Json& message) {
        if (auto* self = director.findService<LoginController>()) self->onShellMessage(message);
    });
    shell.addCallBack(shellListener_);
    shell.pushMessage({{"msgType", VudaraService::MSG::ID_DCEGETCACHESTRING},
                       {"key", SWITCH_VALUE},
                       {"gameId", VudaraService::LOBBYID}});
}

void LoginController::onShellMessage(const Json& message) {
    if (numberOf(message, "msgType") != VudaraService::MSG::ID_DSEGETCACHESTRING) return;
    // Removing inside the shell's dispatch is safe: the service hands out copies.
    VudaraService::getInstance().removeCallback(shellListener_);
    shellListener_.reset();
    LoginButtonPanel* panel = loginPanel();
    const bool switched = !textOf(message, "value").empty();
    if (PlatformManager::getInstance().getLoginType() == PlatformManager::LOGINTYPE_SDK) {
        if (panel) panel->showSdkLogin();
        if (!switched) openChannelLogin();
        return;
    }
    if (!panel) return;
    if (switched) {
        panel->showAllLoginBtn();
    } else {
        panel->showQuickLogin();
    }
}

LoginButtonPanel* LoginController::loginPanel() const {
    return dynamic_cast<LoginButtonPanel*>(loginPanel_.get());
}

LoginPhoneView* LoginController::phoneView() const {
    auto* panel = PanelManager::getInstance().getPanel(LoginPhoneView::CLASS_NAME);
    return panel && panel->isActive() ? dynamic_cast<LoginPhoneView*>(panel) : nullptr;
}

void LoginController::openSwitch() {
    if (LoginButtonPanel* panel = loginPanel()) panel->showAllLoginBtn();
}

void LoginController::openLoginPhonePanel() {
    PanelManager::getInstance().createPanel(LOGIN_PHONE_PANEL);
}

// --- requests ---

std::string LoginController::extendText() {
    PlatformManager& platform = PlatformManager::getInstance();
    return Json{{"version", platform.getPlatformVersion()},
                {"versionName", platform.getAppVersionName()},
                {"system", NativeBridge::getInstance().platformName()}}
        .dump();
}

void LoginController::send(const CallDescriptor& descriptor, const Json& body, bool withMask) {
    if (withMask) DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&descriptor, body);
}

void LoginController::authToken(const std::string& token, const std::string& uid) {
    send(GrpcDefines::auth_authToken,
         {{"token", token}, {"guid", uid}, {"extend", extendText()}, {"gameId", common::SERVER_GAME_ID()}});
}

void LoginController::wechatAppLogin() {
    PlatformManager& platform = PlatformManager::getInstance();
    if (platform.isWinDebug()) return authWechat(LoginSettings::kDesktopWechatCode);
    const Json fields = {{"checkSignature", false}, {"appId", platform.sdkIds().PLT_WX_APPID}};
    WeixinUtils::isWXAppInstalled({fields, [fields](const Json& ret, const Json&) {
                                       if (!WeixinUtils::readInstalled(ret)) {
                                           DisplayUtils::openAlert(WeixinUtils::NOT_INSTALLED_ALERT);
                                           return;
                                       }
                                       WeixinUtils::auth({fields, [](const Json& answer, const Json&) {
                                                              // The code itself is a credential.
                                                              printLog("wechatLoginCallBack", "answer arrived");
                                                              const auto code = WeixinUtils::readAuthCode(answer);
                                                              if (code)
                                                                  LoginController::getInstance().authWechat(*code);
                                                          }});
                                   }});
}

void LoginController::authWechat(const std::string& code) {
    lastLogin_ = code;
    PlatformManager& platform = PlatformManager::getInstance();
    send(GrpcDefines::auth_authWeChat, {{"code", code},
                                        {"gameId", common::SERVER_GAME_ID()},
                                        {"appId", platform.sdkIds().PLT_WX_APPID},
                                        {"extend", extendText()},
                                        {"platformId", platform.getPlatformId()},
                                        {"channelId", platform.getPlatform()}});
}

void LoginController::reportBadPhone() {
    if (LoginPhoneView* view = phoneView()) {
        view->showBindTip(BAD_PHONE_TEXT);
    } else {
        DisplayUtils::showToast(BAD_PHONE_TEXT);
    }
}

void LoginController::getPhoneCode(const std::string& phone) {
    if (!StringUtil::isPhoneNumber(phone)) return reportBadPhone();
    send(GrpcDefines::auth_verifyPhone, {{"phone", phone}});
}

void LoginController::authPhone(const std::string& phone, const std::optional<std::string>& code) {
    if (!StringUtil::isPhoneNumber(phone)) return reportBadPhone();
    // Only digits: the code travels to the server as typed.
    if (!code || code->size() != kPhoneCodeLength || !StringUtil::isNumber(*code)) {
        DisplayUtils::showToast(BAD_CODE_TEXT);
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

void LoginController::loginAliyunPhone() {
    if (PlatformManager::getInstance().isWinDebug() || !AliyunPhoneUtils::isSupported()) {
        DisplayUtils::openAlert(AliyunPhoneUtils::UNSUPPORTED_ALERT);
        return openSwitch();
    }
    DisplayUtils::showLoading();
    auto failWith = [](const char* text, bool showAll) {
        DisplayUtils::hideLoading();
        DisplayUtils::openAlert(text);
        if (showAll) LoginController::getInstance().openSwitch();
    };
    AliyunPhoneUtils::simSupportedIsOK(
        {Json::object(), [failWith](const Json& sim, const Json&) {
             if (!AliyunPhoneUtils::readResult(sim)) return failWith(NO_SIM_TEXT, true);
             AliyunPhoneUtils::checkDeviceCellularDataEnable(
                 {{{"orientation", "landscape"}}, [failWith](const Json& data, const Json&) {
                      if (!AliyunPhoneUtils::readResult(data)) return failWith(NO_DATA_TEXT, false);
                      AliyunPhoneUtils::getLoginTokenWithTimeout({Json::object(), [](const Json& answer, const Json&) {
                                                                      LoginController::getInstance().onOneTapToken(
                                                                          answer);
                                                                  }});
                  }});
         }});
}

void LoginController::onOneTapToken(const Json& answer) {
    const AliyunPhoneUtils::LoginToken token = AliyunPhoneUtils::readLoginToken(answer);
    using Kind = AliyunPhoneUtils::LoginToken::Kind;
    if (token.kind == Kind::Token) return authAliyunPhone(token.token);
    DisplayUtils::hideLoading();
    if (token.kind == Kind::NoToken) DisplayUtils::openAlert(NO_TOKEN_TEXT);
    if (token.kind == Kind::Failed) DisplayUtils::openAlert(UNSTABLE_TEXT);
    openSwitch();
}

void LoginController::authAliyunPhone(const std::string& accessToken) {
    lastAliyunToken_ = accessToken;
    PlatformManager& platform = PlatformManager::getInstance();
    send(GrpcDefines::auth_authByAliyun, {{"accessToken", accessToken},
                                          {"gameId", common::SERVER_GAME_ID()},
                                          {"extend", extendText()},
                                          {"platformId", platform.getPlatformId()},
                                          {"channelId", platform.getPlatform()}});
}

void LoginController::openChannelLogin() {
    PlatformManager::getInstance().login([&director = director_](const Json& answer) {
        auto* self = director.findService<LoginController>();
        if (!self) return;
        if (numberOf(answer, "code") == 0) {
            self->lastLogin_ = answer;
            return self->authChannel(answer);
        }
        if (const std::string msg = textOf(answer, "msg"); !msg.empty()) DisplayUtils::showToast(msg);
    });
}

void LoginController::authChannel(const Json& record) {
    PlatformManager& platform = PlatformManager::getInstance();
    send(GrpcDefines::auth_authByChannel, {{"accessToken", textOf(record, "accessToken")},
                                           {"openId", textOf(record, "openId")},
                                           {"appId", textOf(record, "appId")},
                                           {"authType", record.value("authType", Json())},
                                           {"extend", extendText()},
                                           {"gameId", common::SERVER_GAME_ID()},
                                           {"platformId", platform.getPlatformId()},
                                           {"channelId", platform.getPlatform()}});
}

void LoginController::sendLogin(const Json& record) {
    lastLogin_ = record;
    const std::optional<int64_t> type = numberOf(record, "type");
    if (type == PlatformManager::LOGINTYPE_RANDOM) {
        send(GrpcDefines::auth_authAccount,
             {{"userName", textOf(record, "uid")},
              {"password", record.value("token", Json())},
              {"extend", extendText()},
              {"platformId", PlatformManager::getInstance().getPlatformId()}},
             false);
    } else if (type == PlatformManager::LOGINTYPE_GUID) {
        authGuid(textOf(record, "uid"));
    }
}

void LoginController::authGuid(const std::string& uid) {
    if (PlatformManager::getInstance().isWinDebug()) {
        printLog(TAG, "a login by user id alone is refused on this build");
        return;
    }
    MessageCenter::getInstance().sendMsg(&GrpcDefines::auth_authByGuid,
                                         {{"guid", uid}, {"gameId", PlatformManager::getInstance().getGameId()}});
}

// --- the player's own actions ---

void LoginController::switchAccount() {
    writeRecord("");
    VudaraService::getInstance().pushMessage({{"msgType", VudaraService::MSG::ID_DCESAVESTRING},
                                              {"key", SWITCH_VALUE},
                                              {"value", SWITCH_VALUE},
                                              {"gameId", VudaraService::LOBBYID}});
    PlatformManager::getInstance().switchAccount([](bool result) {
        if (result) restart();
    });
}

void LoginController::copyUserId() {
    if (!curUser_) return;
    ClipboardUtils::writeToClipboard(
        {{{"type", "text"}, {"text", std::to_string(curUser_->getUserCode())}}, [](const Json&, const Json&) {}});
    DisplayUtils::showToast(COPIED_TEXT);
}

void LoginController::reportUser() {
    if (!curUser_) return;
    PlatformManager& platform = PlatformManager::getInstance();
    platform.report({{"level", 1},
                     {"guid", curUser_->getUserCode()},
                     {"name", curUser_->getName()},
                     {"gameId", platform.getGameId()},
                     {"gameName", platform.getAppVersionName()}});
}

// --- saved login ---

std::string LoginController::recordKey() {
    if (gatewaySuffix_.empty()) {
        const auto [host, port] = HostController::getInstance().getK8sHost();
        gatewaySuffix_ = host + ":" + std::to_string(port);
    }
    return std::string(CURUSER_KEY) + gatewaySuffix_;
}

TokenCipher& LoginController::cipher() {
    if (!cipher_) cipher_ = std::make_unique<TokenCipher>(director_.service<eng::FileUtils>().getWritablePath());
    return *cipher_;
}

std::optional<Json> LoginController::readRecord() {
    const std::string text = director_.service<eng::KeyValueStore>().getStringForKey(recordKey());
    if (text.empty()) return std::nullopt;
    Json record = Json::parse(text, nullptr, false);
    if (!record.is_object() || !record.value("userInfo", Json()).is_object()) {
        printLog(TAG, "the saved login record is not a record");
        return std::nullopt;
    }
    const std::string token = textOf(record, "token");
    if (TokenCipher::isSealed(token)) {
        const std::optional<std::string> plain = cipher().open(token);
        if (!plain) {
            printLog(TAG, "the saved login token cannot be opened");
            return std::nullopt;
        }
        record["token"] = *plain;
        return record;
    }
    // A record of an earlier build kept the token in clear: it is protected from now on.
    record["token"] = token;
    if (!token.empty()) writeRecord(record.dump());
    return record;
}

void LoginController::writeRecord(const std::string& text) {
    auto& store = director_.service<eng::KeyValueStore>();
    if (text.empty()) {
        store.setStringForKey(recordKey(), "");
        return;
    }
    Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return;
    const std::string token = textOf(record, "token");
    if (!token.empty()) {
        // Never in clear: without a key the record is kept without its token.
        record["token"] = cipher().seal(token).value_or("");
    }
    store.setStringForKey(recordKey(), record.dump());
}

std::string LoginController::getSaveUserId() {
    return director_.service<eng::KeyValueStore>().getStringForKey(CURUSER_UID_KEY);
}

std::optional<Json> LoginController::getLastUserInfo() {
    return readRecord();
}

// --- alerts ---

void LoginController::openLoginFailed() {
    failedAlert_.open(RELOGIN_FAILED_TEXT, RESTART_TEXT, restart);
}

void LoginController::closeFailedAlert() {
    failedAlert_.close();
}

void LoginController::openNetErrorAlert() {
    netErrorAlert_.open(NET_ERROR_TEXT, RESTART_TEXT, restart);
}

void LoginController::closeNetErrorAlert() {
    netErrorAlert_.close();
}

void LoginController::endWithAlert(const std::string& text, const std::string& button) {
    MessageCenter::getInstance().stopAllNetClient();
    DisplayUtils::openAlert(text, button, restart, {}, {}, true);
}

bool LoginController::kickIsForMe(const Json& push) const {
    if (!push.is_object() || textOf(push, "project") != common::GAME_PROJECT) return false;
    if (push.value("isToAllPlat", Json()) == true) return true;
    const auto platform = push.find("platform");
    if (platform == push.end() || platform->is_null() || *platform == 0) return true;
    return textOf(push, "platform") == PlatformManager::getInstance().getPlatformVersion();
}

void LoginController::onKick(const Json& push) {
    if (PlatformManager::getInstance().isWinDebug() || !kickIsForMe(push)) return;
    const std::string content = textOf(push, "content");
    endWithAlert(content.empty() ? KICK_TEXT : content, RESTART_TEXT);
}

void LoginController::processReLogin(const Json& push) {
    const std::string content = textOf(push, "content");
    endWithAlert(content.empty() ? DISCONNECT_TEXT : content, RELOGIN_BUTTON);
}

// --- kind-specific replies ---

void LoginController::processPhoneCode(const Json& reply) {
    DisplayUtils::hideLoading();
    if (const std::string message = textOf(reply, "message"); !message.empty()) DisplayUtils::showToast(message);
    if (resultOf(reply) == 0) {
        if (LoginPhoneView* view = phoneView()) view->showTicker();
    }
}

void LoginController::processPhone(const Json& reply) {
    DisplayUtils::hideLoading();
    if (resultOf(reply) == 0) return processLogin(reply);
    const std::string message = textOf(reply, "message");
    DisplayUtils::showToast(message.empty() ? PHONE_FAILED_TEXT : message);
}

void LoginController::processWechat(const Json& reply) {
    DisplayUtils::hideLoading();
    const std::optional<int64_t> result = resultOf(reply);
    if (result == 0) return processLogin(reply);
    if (result == kRetryResult) {
        if (authRetry_ == 0 && lastLogin_.is_string()) {
            ++authRetry_;
            authWechat(lastLogin_.get<std::string>());
        }
        return;
    }
    DisplayUtils::showToast(textOf(reply, "message"));
}

void LoginController::processAliyunPhone(const Json& reply) {
    DisplayUtils::hideLoading();
    const std::optional<int64_t> result = resultOf(reply);
    if (result == 0) return processLogin(reply);
    if (result == kRetryResult) {
        if (authRetry_ == 0) {
            ++authRetry_;
            authAliyunPhone(lastAliyunToken_);
        }
        return;
    }
    DisplayUtils::showToast(textOf(reply, "message"));
}

void LoginController::processAuthToken(const Json& reply) {
    DisplayUtils::hideLoading();
    if (numberOf(reply, "result") == kTokenRefused) {
        if (curUser_) return openLoginFailed();
        DisplayUtils::openAlert(TOKEN_REFUSED_TEXT);
        return openLoginPanel();
    }
    closeFailedAlert();
    processLogin(reply);
}

void LoginController::processChannelLogin(const Json& reply) {
    DisplayUtils::hideLoading();
    processLogin(reply);
}

void LoginController::processLoginByGuid(const Json& reply) {
    processLogin(reply);
}

// --- the accepted login ---

bool LoginController::acceptedReply(const Json& reply) const {
    return numberOf(reply, "authResult") == 0 || numberOf(reply, "result") == 0;
}

void LoginController::processLogin(const Json& reply) {
    for (const char* module : kLoginModules) {
        try {
            ViewRegistry::requireModule(module);
        } catch (const std::runtime_error&) {
            // A module this build does not carry.
        }
    }
    MiniGameController::getInstance().loadActiveGames();
    for (const char* scene : kMaskedBackScenes) SceneManager::getInstance().addMaskKeyBackScene(scene);

    if (acceptedReply(reply)) {
        authRetry_ = 0;
        const bool isFirst = curUser_ == nullptr;
        if (!buildCurrentUser(reply)) return;
        afterLogin(isFirst);
        return;
    }
    if (resultOf(reply) == kRetryResult) {
        if (authRetry_ == 0 && !lastLogin_.is_null()) {
            ++authRetry_;
            return sendLogin(lastLogin_);
        }
        return openLoginFailed();
    }
    refuseLogin(reply);
}

// The reply must give a user record with its id; bindings and token, when present, of their
// types. Anything else is refused before the current user is touched.
bool LoginController::buildCurrentUser(const Json& reply) {
    const Json* info = reply.contains("userInfo") ? &reply["userInfo"] : nullptr;
    if (!info && reply.contains("userInfo_")) info = &reply["userInfo_"];
    const Json bindInfo = reply.value("bindInfo", Json());
    const Json token = reply.value("token", Json());
    const bool wellFormed = info && info->is_object() && !textOf(*info, "guid").empty() &&
                            (bindInfo.is_null() || bindInfo.is_object()) && (token.is_null() || token.is_string());
    if (!wellFormed) {
        printLog(TAG, "a login reply without a usable user record is refused");
        refuseLogin(Json{{"message", LoginSettings::kBadReplyText}});
        return false;
    }
    // A re-login resends what the dropped stream left unanswered, before the user changes.
    if (curUser_) MessageCenter::getInstance().sendFailedQueue();
    auto user = std::make_unique<UserData>(*info);
    user->updateBindInfo(bindInfo.is_object() ? bindInfo : Json::object());
    user->token = token.is_string() ? token.get<std::string>() : std::string();
    if (user->token.empty()) {
        // A reply without a token keeps the token saved for the same user.
        if (const std::optional<Json> saved = readRecord();
            saved && textOf(saved->value("userInfo", Json()), "guid") == user->getUserId()) {
            user->token = textOf(*saved, "token");
        }
    }
    curUser_ = std::move(user);
    return true;
}

void LoginController::saveRecord() {
    writeRecord(curUser_->toString());
    director_.service<eng::KeyValueStore>().setStringForKey(CURUSER_UID_KEY, curUser_->getUserId());
}

void LoginController::afterLogin(bool isFirst) {
    saveRecord();
    ItemController::getInstance().processFirstLogin();
    BroadController::getInstance().sendGetBroad();
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_LOGINSUCESS, {{"isFirst", isFirst}});
    bindPush();
    PlatformManager::getInstance().checkPay();
}

void LoginController::bindPush() {
    PlatformManager& platform = PlatformManager::getInstance();
    const std::string env = HostController::getInstance().getK8sEnvValue();
    const auto bind = [](const std::string& identifier, int type, const char* logText) {
        PushUtils::bindWithIdentifier({{{"identifier", identifier}, {"type", type}},
                                       [logText](const Json&, const Json&) { printLog("PUSH", "%s", logText); }});
    };
    using Bind = PushUtils::PushTokenBindType;
    bind(getCurUserID() + "-" + env + "-" + std::to_string(platform.getPlatformId()), Bind::Account,
         "add identifyer ok");
    bind("env-" + env, Bind::Tag, "add tag ok");
    bind("channelId-" + std::to_string(platform.getPlatform()), Bind::Tag, "add tag ok");
    bind("gameId-" + std::to_string(platform.getGameId()), Bind::Tag, "add tag ok");
}

void LoginController::refuseLogin(const Json& reply) {
    MessageCenter::getInstance().stopAllNetClient();
    printLog(TAG, "登陆失败 >>");
    std::string text = textOf(reply, "message");
    if (resultOf(reply) == kSessionResult) text = SESSION_FAILED_TEXT;
    if (!text.empty()) DisplayUtils::openAlert(text, RETRY_BUTTON, restart, {}, {}, true);
}

void LoginController::checkCurDayFirstLogin() {
    if (!curUser_) return;
    auto& store = director_.service<eng::KeyValueStore>();
    const std::string key = std::string(DAY_TIME_KEY) + getCurUserID();
    const Json saved = Json::parse(store.getStringForKey(key), nullptr, false);
    const DateTable now = TimeUtils::getServerTimeObj();
    if (!saved.is_object()) {
        dayFirstLogin_ = true;
    } else {
        const auto older = [&saved](const char* field, int current) {
            const std::optional<int64_t> kept = numberOf(saved, field);
            return kept && *kept < current;
        };
        dayFirstLogin_ = older("year", now.year) || older("month", now.month) || older("day", now.day);
    }
    printLog(TAG, "是否当天首次登录:%s", dayFirstLogin_ ? "true" : "false");
    store.setStringForKey(
        key, Json{{"guid", getCurUserID()}, {"year", now.year}, {"month", now.month}, {"day", now.day}}.dump());
}
