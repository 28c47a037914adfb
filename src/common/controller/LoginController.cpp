/*
 * Runs the login from the first connection to the announced user. Each successful connect enters
 * onConnect, which picks a saved token, the last login used, the platform adapter or a panel; the
 * request itself goes out through the login kinds. Replies come back through the process methods,
 * which deal with refusals and retries of their kind and pass the rest to processLogin. There a
 * usable reply replaces the current user, and afterLogin then saves it, loads what depends on it
 * and dispatches the success event. A current user that is already set marks a re-login, and this
 * changes both the route taken and the way failures are shown.
 */
#include "common/controller/LoginController.h"

#include <stdexcept>
#include <utility>

#include "common/config/CMNEventConfig.h"
#include "common/config/LoginSettings.h"
#include "common/controller/BroadController.h"
#include "common/controller/HostController.h"
#include "common/controller/ItemController.h"
#include "common/controller/LoginAlerts.h"
#include "common/controller/LoginKinds.h"
#include "common/controller/LoginPanels.h"
#include "common/controller/LoginRecordStore.h"
#include "common/controller/MiniGameController.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/JsonText.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"
#include "sdk/general/ClipboardUtils.h"
#include "sdk/push/PushUtils.h"
#include "sdk/vudara/VudaraService.h"

namespace {

constexpr const char* kLoginModules[] = {"club.run", "match.run", "voice.run", "im.run"};
constexpr const char* kMaskedBackScenes[] = {"PDKGameScene", "PHZGameScene", "MJGameScene", "CNChessGameScene",
                                             "CNChessReplayScene"};
// Result code on which the last login is sent once more, within the limit kept by authRetry_.
constexpr int kRetryResult = 10;
constexpr int kTokenRefused = 1;

}  // namespace

// The order of creation matters: the panels need this controller, and the kinds are built on the
// panels. The listeners capture this, so they must not outlive the controller.
LoginController::LoginController(eng::Director& director) : Service(director), director_(director) {
    records_ = std::make_unique<LoginRecordStore>(director_);
    alerts_ = std::make_unique<LoginAlerts>();
    panels_ = std::make_unique<LoginPanels>(director_, *this);
    kinds_ = std::make_unique<LoginKinds>(director_, *panels_);
    EventUtils::registeAllListeners(
        TAG, {EventUtils::createEventCustomListener(CORE_GRPC_CLIENT_KICK,
                                                    [this](Json& e) { alerts_->onKick(Record::field(e, "data")); }),
              EventUtils::createEventCustomListener(CORE_NET_ERROR, [this](Json&) { openNetErrorAlert(); })});
}

// Removes the listeners filed under TAG, whose lambdas hold a raw pointer to this controller.
LoginController::~LoginController() {
    EventUtils::removeAllListeners(TAG);
}

void LoginController::setLoginPanelFactory(LoginPanelFactory factory) {
    LoginPanels::setFactory(std::move(factory));
}

// Gives an empty string until a login has been accepted.
std::string LoginController::getCurUserID() const {
    return curUser_ ? curUser_->getUserId() : std::string();
}

// --- starting and choosing ---

void LoginController::startLogin() {
    const auto [host, port] = HostController::getInstance().getK8sHost();
    records_->fixGateway(host, port);
    // The callback looks the controller up through the director on each call instead of capturing
    // this. A failed connect, with ok false, does nothing here.
    MessageCenter::getInstance().createNetClient(
        host, port,
        [&director = director_](bool ok) {
            // The stream client may outlive this controller while the director shuts down.
            if (auto* self = director.findService<LoginController>(); self && ok)
                tryCall([self] { self->onConnect(); });
        },
        MessageCenter::NET_TYPE_GRPC, MessageCenter::DEFAULT_GRPC);
}

// Runs on every successful connect, so it serves both the first login and a return after a dropped
// stream. Each branch tries its sources in order and stops at the first that can send a request; a
// token login that returns false falls through to the next source.
void LoginController::onConnect() {
    closeNetErrorAlert();
    PlatformManager& platform = PlatformManager::getInstance();
    const Json& last = kinds_->lastLogin();
    const bool hasLast = !last.is_null();
    if (platform.getLoginType() == PlatformManager::LOGINTYPE_SDK) {
        // Requiring a current user limits the token to reconnects: on a fresh start this branch
        // uses the last channel login or opens the panel, even when a record is saved.
        if (curUser_ && records_->hasRecord() && loginByToken()) return;
        if (hasLast) return authChannel(last);
        return openLoginPanel();
    }
    if (platform.isMWLogin() && !platform.isIOSReview()) {
        // No current user is required here, so a saved record can log the player in on a fresh
        // start too.
        if (records_->hasRecord() && loginByToken()) return;
        // Only a string is a code that authWechat can take; a last login of another type leads to
        // the panel.
        if (last.is_string()) return authWechat(last.get<std::string>());
        return openLoginPanel();
    }
    // Desktop builds and store review: a re-login after a reconnect uses the session's token,
    // so the server sees the same session come back; the first login goes through the adapter.
    if (curUser_ && records_->hasRecord() && loginByToken()) return;
    if (hasLast) return sendLogin(last);
    // The adapter may answer after the controller is gone, hence the lookup through the director.
    platform.login([&director = director_](const Json& answer) {
        if (auto* self = director.findService<LoginController>()) self->sendLogin(answer);
    });
}

// Returns true once the token request has been handed on, not when the server has accepted it. On
// false nothing was sent, and the caller must choose another way to log in.
bool LoginController::loginByToken() {
    const std::optional<Json> record = records_->readRecord();
    if (!record || Record::text(*record, "token").empty()) {
        // Staying connected without a login would leave the player in a lobby that no request
        // of theirs can reach: the login starts afresh instead.
        printLog(TAG, "the saved login cannot be used; logging in afresh");
        DisplayUtils::showToast(SAVED_LOGIN_LOST_TEXT);
        return false;
    }
    // The guid is read from the nested user record, while the token sits at the top level.
    authToken(Record::text(*record, "token"), Record::id(Record::object(*record, "userInfo"), "guid"));
    return true;
}

void LoginController::openLoginPanel() {
    panels_->openLoginPanel();
}

void LoginController::openSwitch() {
    panels_->openSwitch();
}

void LoginController::openLoginPhonePanel() {
    panels_->openLoginPhonePanel();
}

// --- the login kinds ---

void LoginController::wechatAppLogin() {
    kinds_->wechatAppLogin();
}

void LoginController::authWechat(const std::string& code) {
    kinds_->authWechat(code);
}

void LoginController::getPhoneCode(const std::string& phone) {
    kinds_->getPhoneCode(phone);
}

void LoginController::authPhone(const std::string& phone, const std::optional<std::string>& code) {
    kinds_->authPhone(phone, code);
}

void LoginController::loginAliyunPhone() {
    kinds_->loginAliyunPhone();
}

void LoginController::authAliyunPhone(const std::string& accessToken) {
    kinds_->authAliyunPhone(accessToken);
}

void LoginController::openChannelLogin() {
    kinds_->openChannelLogin();
}

void LoginController::authChannel(const Json& record) {
    kinds_->authChannel(record);
}

void LoginController::sendLogin(const Json& record) {
    kinds_->sendLogin(record);
}

void LoginController::authGuid(const std::string& uid) {
    kinds_->authGuid(uid);
}

void LoginController::authToken(const std::string& token, const std::string& uid) {
    kinds_->authToken(token, uid);
}

// --- the player's own actions ---

void LoginController::switchAccount() {
    records_->writeRecord("");
    VudaraService::getInstance().pushMessage({{"msgType", VudaraService::MSG::ID_DCESAVESTRING},
                                              {"key", SWITCH_VALUE},
                                              {"value", SWITCH_VALUE},
                                              {"gameId", VudaraService::LOBBYID}});
    // The restart waits for the platform's answer; on false the game keeps running, although the
    // saved record has already been overwritten.
    PlatformManager::getInstance().switchAccount([](bool result) {
        if (result) DeviceManager::restartGame();
    });
}

// Copies the number from getUserCode, not the id that getCurUserID returns. Without a user nothing
// is copied and no toast appears.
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

std::string LoginController::getSaveUserId() {
    return records_->getSaveUserId();
}

std::optional<Json> LoginController::getLastUserInfo() {
    return records_->readRecord();
}

// --- alerts ---

void LoginController::openLoginFailed() {
    alerts_->openLoginFailed();
}

void LoginController::closeFailedAlert() {
    alerts_->closeFailedAlert();
}

void LoginController::openNetErrorAlert() {
    alerts_->openNetErrorAlert();
}

void LoginController::closeNetErrorAlert() {
    alerts_->closeNetErrorAlert();
}

bool LoginController::isFailedAlertOpen() const {
    return alerts_->isFailedAlertOpen();
}

bool LoginController::isNetErrorAlertOpen() const {
    return alerts_->isNetErrorAlertOpen();
}

void LoginController::processReLogin(const Json& push) {
    alerts_->processReLogin(push);
}

// --- kind-specific replies ---

void LoginController::processPhoneCode(const Json& reply) {
    DisplayUtils::hideLoading();
    // The server's message is shown for success and failure alike; only result 0 starts the phone
    // ticker.
    if (const std::string message = Record::text(reply, "message"); !message.empty()) DisplayUtils::showToast(message);
    if (resultOf(reply) == 0) panels_->showPhoneTicker();
}

void LoginController::processPhone(const Json& reply) {
    DisplayUtils::hideLoading();
    // Any result other than 0, including a reply without one, ends in a toast; this kind has no
    // retry.
    if (resultOf(reply) == 0) return processLogin(reply);
    const std::string message = Record::text(reply, "message");
    DisplayUtils::showToast(message.empty() ? PHONE_FAILED_TEXT : message);
}

// Result 0 goes on to the common path, and result 10 resends the last code at most once. The
// counter is shared with the other kinds and processLogin, so a retry spent there counts here too.
void LoginController::processWechat(const Json& reply) {
    DisplayUtils::hideLoading();
    const std::optional<int64_t> result = resultOf(reply);
    if (result == 0) return processLogin(reply);
    if (result == kRetryResult) {
        // The last login may be a record of another kind; only a string can be resent as a code.
        if (authRetry_ == 0 && kinds_->lastLogin().is_string()) {
            ++authRetry_;
            authWechat(kinds_->lastLogin().get<std::string>());
        }
        return;
    }
    DisplayUtils::showToast(Record::text(reply, "message"));
}

// Follows the same pattern as processWechat, but resends the access token kept by the login kinds.
void LoginController::processAliyunPhone(const Json& reply) {
    DisplayUtils::hideLoading();
    const std::optional<int64_t> result = resultOf(reply);
    if (result == 0) return processLogin(reply);
    if (result == kRetryResult) {
        if (authRetry_ == 0) {
            ++authRetry_;
            authAliyunPhone(kinds_->lastAliyunToken());
        }
        return;
    }
    DisplayUtils::showToast(Record::text(reply, "message"));
}

// A refused token means different things by session: with a current user the failed alert opens
// over the running game, without one the player gets a notice and the login panel.
void LoginController::processAuthToken(const Json& reply) {
    DisplayUtils::hideLoading();
    if (Record::toInt64(Record::field(reply, "result")) == kTokenRefused) {
        if (curUser_) return openLoginFailed();
        DisplayUtils::openAlert(TOKEN_REFUSED_TEXT);
        return openLoginPanel();
    }
    // The alert must be closed before processLogin runs, because processLogin can open it again
    // when its own retry is used up. The reverse order would close that new alert.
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

std::optional<int64_t> LoginController::resultOf(const Json& reply) {
    // The field "result" wins whenever it holds a number: {result: 10, authResult: 3} gives 10.
    // "authResult" is read only when "result" gives none, and the answer is empty when neither
    // does.
    if (std::optional<int64_t> result = Record::toInt64(Record::field(reply, "result"))) return result;
    return Record::toInt64(Record::field(reply, "authResult"));
}

// Either field being 0 is enough, so {result: 10, authResult: 0} is accepted although resultOf
// would give 10. An empty optional never equals 0, so a field without a number cannot accept a
// login.
bool LoginController::acceptedReply(const Json& reply) const {
    return Record::toInt64(Record::field(reply, "authResult")) == 0 ||
           Record::toInt64(Record::field(reply, "result")) == 0;
}

// Common end of all login kinds. The modules, mini games and masked scenes are set up on every
// reply that gets here, before it is judged, and again on each re-login.
void LoginController::processLogin(const Json& reply) {
    for (const char* module : kLoginModules) {
        try {
            // One module that cannot be loaded must not stop the login, so the exception is caught
            // per module and the loop goes on.
            ViewRegistry::requireModule(module);
        } catch (const std::runtime_error&) {
            // A module this build does not carry.
        }
    }
    MiniGameController::getInstance().loadActiveGames();
    for (const char* scene : kMaskedBackScenes) SceneManager::getInstance().addMaskKeyBackScene(scene);

    if (acceptedReply(reply)) {
        authRetry_ = 0;
        // Must be read before buildCurrentUser, which sets curUser_; afterwards every login would
        // look like a repeated one.
        const bool isFirst = curUser_ == nullptr;
        // On false the refusal has already been shown and the previous user, if any, is still in
        // place, so nothing more may run.
        if (!buildCurrentUser(reply)) return;
        afterLogin(isFirst);
        return;
    }
    if (resultOf(reply) == kRetryResult) {
        // Example: a first result 10 finds the counter at 0, raises it to 1 and resends; a second
        // 10 opens the failed alert. Only an accepted reply sets the counter back to 0.
        if (authRetry_ == 0 && !kinds_->lastLogin().is_null()) {
            ++authRetry_;
            return sendLogin(kinds_->lastLogin());
        }
        return openLoginFailed();
    }
    alerts_->refuseLogin(reply);
}

// The reply must give a user record with its id; bindings and token, when present, of their
// types. Anything else is refused before the current user is touched.
bool LoginController::buildCurrentUser(const Json& reply) {
    const Json* info = Record::find(reply, "userInfo");
    // The user record is accepted under either of two keys, with "userInfo" tried first.
    if (!info) info = Record::find(reply, "userInfo_");
    const Json& bindInfo = Record::field(reply, "bindInfo");
    const Json& token = Record::field(reply, "token");
    // Null bindings or a null token are allowed and get defaults below; a value of the wrong type
    // refuses the whole reply.
    const bool wellFormed = info && info->is_object() && !Record::id(*info, "guid").empty() &&
                            (bindInfo.is_null() || bindInfo.is_object()) && (token.is_null() || token.is_string());
    if (!wellFormed) {
        printLog(TAG, "a login reply without a usable user record is refused");
        alerts_->refuseLogin(Json{{"message", LoginSettings::kBadReplyText}});
        return false;
    }
    // A re-login resends what the dropped stream left unanswered, before the user changes.
    if (curUser_) MessageCenter::getInstance().sendFailedQueue();
    // The new user is completed in a local and moved into curUser_ only at the end, so the old
    // user stays current until then.
    auto user = std::make_unique<UserData>(*info);
    user->updateBindInfo(bindInfo.is_object() ? bindInfo : Json::object());
    user->token = token.is_string() ? token.get<std::string>() : std::string();
    if (user->token.empty()) {
        // A reply without a token keeps the token saved for the same user.
        if (const std::optional<Json> saved = records_->readRecord();
            saved && Record::id(Record::object(*saved, "userInfo"), "guid") == user->getUserId()) {
            user->token = Record::text(*saved, "token");
        }
    }
    curUser_ = std::move(user);
    return true;
}

// Needs curUser_ to be set. The user is saved before the success event goes out, so the saving is
// done by the time listeners run.
void LoginController::afterLogin(bool isFirst) {
    records_->saveUser(*curUser_);
    ItemController::getInstance().processFirstLogin();
    BroadController::getInstance().sendGetBroad();
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_LOGINSUCESS, {{"isFirst", isFirst}});
    bindPush();
    PlatformManager::getInstance().checkPay();
}

// Binds one account identifier and three tags for push messages. With user id "u1", environment
// "test" and platform id 3 the account is "u1-test-3" and the first tag "env-test".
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

// Compares the server's date with the one saved at the previous call for this user, then saves the
// current date. The flag therefore describes the latest call: a second call on the same day sets
// it to false.
void LoginController::checkCurDayFirstLogin() {
    if (!curUser_) return;
    auto& store = director_.getService<eng::KeyValueStore>();
    // The user id is part of the key, so each account on a device has its own saved day.
    const std::string key = std::string(DAY_TIME_KEY) + getCurUserID();
    const Json saved = JsonText::parse(store.getStringForKey(key));
    const DateTable now = TimeUtils::getServerTimeObj();
    // With no readable record, as on a user's first call, the day counts as new.
    if (!saved.is_object()) {
        dayFirstLogin_ = true;
    } else {
        // A saved field that is missing or not a number never counts as older.
        const auto older = [&saved](const char* field, int current) {
            const std::optional<int64_t> kept = Record::toInt64(Record::field(saved, field));
            return kept && *kept < current;
        };
        // One older field is enough. From 31 January to 1 February the day test fails, 31 against
        // 1, but the month test holds, 1 against 2.
        dayFirstLogin_ = older("year", now.year) || older("month", now.month) || older("day", now.day);
    }
    printLog(TAG, "是否当天首次登录:%s", dayFirstLogin_ ? "true" : "false");
    // Written only after the comparison, since it replaces the date the comparison needs.
    store.setStringForKey(
        key, Json{{"guid", getCurUserID()}, {"year", now.year}, {"month", now.month}, {"day", now.day}}.dump());
}
