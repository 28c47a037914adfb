/*
 * Settles which servers and environment this run uses, trying a version service, then a fallback
 * address, then a plain config file. initWeb starts the chain once firstReach has filled the
 * platform's addresses; each failure calls the next source, and configFailed ends it. A usable
 * version reply goes through takeOver first, and setGameInfo follows only if neither the service
 * state nor the package version holds the player back. Addresses and env_ are shared by all steps,
 * and a source overwrites only the fields it carries. changeEnv merely stores a choice, which the
 * next start sends with its version query.
 */
#include "common/controller/HostController.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "common/controller/FuncOpenCheck.h"
#include "common/init.h"
#include "common/views/DisplayUtils.h"
#include "config/BuildSettings.h"
#include "config/CoreEventDefines.h"
#include "config/Host.h"
#include "core/Global.h"
#include "core/debug/ErrorTrap.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/PanelManager.h"
#include "core/message/JsonText.h"
#include "core/message/MessageCenter.h"
#include "core/net/NetHttp.h"
#include "core/util/StringUtil.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/rn/RNAppManager.h"

namespace {
constexpr const char* kTag = "HostMananger";
constexpr const char* kDefaultStopMsg = "服务器维护中";

// Through the event the common area answers, so that toasts wait for a scene to show on.
void toast(const std::string& text) {
    EventUtils::dispatchEvent(CORE_SHOW_TOAST, Json{{"str", text}});
}

eng::KeyValueStore& storeOf(eng::Director& director) {
    return director.getService<eng::KeyValueStore>();
}

// A device fact for `extend`: "_" would split it, spaces are dropped, nothing is "nil".
std::string deviceFact(std::string text) {
    // For example "Pad 7_X" becomes "Pad7-X", and a text of spaces alone becomes "nil".
    std::string out;
    for (char c : text) {
        if (c == ' ') continue;
        out += c == '_' ? '-' : c;
    }
    return out.empty() ? "nil" : out;
}

// Fields the reply may leave out: one of another kind is logged and read as left out.
std::optional<std::string> textField(const Json& record, const char* key) {
    // A missing key passes without a log line; only a value that is present but unreadable is
    // reported.
    const Json* value = Record::find(record, key);
    std::optional<std::string> text = value ? Record::toText(*value) : std::nullopt;
    if (value && !text) printLog(kTag, "field %s is not a text; ignored", key);
    return text;
}

std::optional<long long> numberField(const Json& record, const char* key) {
    const Json* value = Record::find(record, key);
    const std::optional<int64_t> number = value ? Record::toInt64(*value) : std::nullopt;
    if (value && !number) printLog(kTag, "field %s is not a number; ignored", key);
    return number;
}

// Unlike the two readers above, it does not log a value of the wrong kind. The pointer leads into
// the record and is valid only as long as that is.
const Json* objectField(const Json& record, const char* key) {
    const Json* value = Record::find(record, key);
    return value && value->is_object() ? value : nullptr;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Compares secrets without an early exit that would show how much of a guess was right; the
// length is no secret.
bool sameSecret(const std::string& given, const std::string& secret) {
    // An empty secret matches nothing, not even an empty guess, so an unset code cannot open
    // anything.
    if (secret.empty() || given.size() != secret.size()) return false;
    unsigned char diff = 0;
    // The differences are gathered with OR, so a bit set by one unequal byte cannot be cleared by
    // later ones.
    for (std::size_t i = 0; i < given.size(); ++i) diff |= static_cast<unsigned char>(given[i] ^ secret[i]);
    return diff == 0;
}
}  // namespace

HostController::HostController(eng::Director& director) : HostController(director, Settings{}) {}

HostController::HostController(eng::Director& director, Settings settings)
    : director_(director), settings_(std::move(settings)) {
    // Read from settings_, since the parameter has already been moved from. These values stay in
    // force until a reply or config.txt brings its own.
    k8sHost_ = settings_.gatewayHost;
    k8sPort_ = settings_.gatewayPort;
    helpUrl_ = settings_.helpUrl;
    onlineCustomerUrl_ = settings_.onlineCustomerUrl;
    itemUrl_ = settings_.itemUrl;
    gameHost_ = settings_.gameHost;
    gamePort_ = settings_.gamePort;
}

// The platform's addresses and the store are read at the first reach, as when the controller
// was made by it: the edition and the settings of then (a test's set-up) count.
void HostController::firstReach() {
    PlatformManager::HostGlobals& hosts = PlatformManager::getInstance().hostGlobals();
    configUrl_ = hosts.HOST_CONFIG_URL;
    // A platform without a web address gives an empty text, which initWeb takes as the sign to go
    // straight to the fallback.
    webUrl_ = hosts.HOST_WEB_URL.value_or("");
    env_ = hosts.HOST_ENV;
    migrateOldWhiteMark();
}

// Earlier builds kept the access code itself as the whitelist flag; it is replaced by the mark
// the first time this build reads the store.
void HostController::migrateOldWhiteMark() {
    auto& store = storeOf(director_);
    const std::string kept = store.getStringForKey(WHITE_KEY);
    if (!kept.empty() && sameSecret(kept, BuildSettings::envSwitchCode()))
        store.setStringForKey(WHITE_KEY, settings_.whitelistMark);
}

bool HostController::checkIsTest() {
    const std::string kept = storeOf(director_).getStringForKey(WHITE_KEY);
    // Accepts the mark as well as the old code, so the answer is the same before and after the
    // migration. An empty entry means not whitelisted, which is what changeEnv writes to switch
    // the mode off.
    return !kept.empty() && (kept == settings_.whitelistMark || sameSecret(kept, BuildSettings::envSwitchCode()));
}

// Packs up to three parts into one number: "1.2.3" gives 10203 and "2.5" gives 20500. Reading
// stops at the first character that is neither digit nor dot, so "1.4b" gives 10400 and "v1.2"
// gives 0. The second and third parts must stay below 100 for the numbers to sort like the
// versions.
int HostController::clientIntVersion(const std::string& versionName) {
    int parts[3] = {0, 0, 0};
    const char* p = versionName.data();
    const char* end = p + versionName.size();
    for (int i = 0; i < 3 && p < end; ++i) {
        p = std::from_chars(p, end, parts[i]).ptr;
        if (p < end && *p == '.')
            ++p;
        else
            break;
    }
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

std::string HostController::versionQuery() {
    PlatformManager& platform = PlatformManager::getInstance();
    // An environment chosen through changeEnv goes before the platform's own.
    const std::string savedEnv = storeOf(director_).getStringForKey(ENV_KEY);
    const std::string userId = savedUserId_ ? savedUserId_() : std::string();
    // Five parts joined by "_": system "Sys9", model "Pad 7", no device id, version 1.2.3 and user
    // 55 give "Sys9_Pad7_nil_10203_55". The order is fixed because the parts carry no names. The
    // user id may be empty and is not passed through deviceFact.
    const std::string extend =
        deviceFact(DeviceManager::getPhoneSystem()) + "_" + deviceFact(DeviceManager::getPhoneModel()) + "_" +
        deviceFact(DeviceManager::getPhoneUUid()) + "_" + std::to_string(myIntVersion()) + "_" + userId;
    NetHttp::Fields query = {{"game", common::GAME_PROJECT},
                             {"env", savedEnv.empty() ? env_ : savedEnv},
                             {"platform", platform.getPlatformVersion()},
                             {"extend", extend}};
    if (checkIsTest()) query.emplace_back("white", BuildSettings::whitelistCode());
    query.emplace_back("build", std::to_string(platform.getBuild()));
    return NetHttp::buildQuery(query);
}

std::string HostController::secured(const std::string& url) const {
    if (httpsOnly_ && startsWith(url, "http://")) return "https://" + url.substr(7);
    return url;
}

void HostController::initWeb() {
    // Has to be set before the first request, because secured() reads it for each address. One
    // https address of the two is enough to raise the fallback and the config file to https as
    // well.
    httpsOnly_ = startsWith(webUrl_, "https://") || startsWith(configUrl_, "https://");
    if (webUrl_.empty()) {
        initByIP();
        return;
    }
    askVersion(webUrl_, [this] { initByIP(); });
}

void HostController::initByIP() {
    // The last try at a version reply; if this fails too, init() reads config.txt instead.
    askVersion(settings_.fallbackBase, [this] { init(); });
}

void HostController::askVersion(const std::string& base, std::function<void()> onFailure) {
    // The query holds the whitelist code; only the address is logged.
    const std::string url = secured(base) + "version?";
    printLog(kTag, "version url:%s", url.c_str());
    NetHttp::getInstance().http(
        url + versionQuery(),
        [this, onFailure = std::move(onFailure)](const std::optional<std::string>& body) {
            // True ends the chain even if the reply only opened the stop panel or asked for a new
            // package. The next source is tried only when there was no body or it was unusable.
            if (body && processReply(*body)) return;
            onFailure();
        },
        "POST", kVersionAttempts);
}

bool HostController::processReply(const std::string& body) {
    const Json reply = JsonText::parse(body);
    if (!reply.is_object()) {
        printLog(kTag, "version reply is not JSON");
        return false;
    }
    const std::optional<long long> code = numberField(reply, "code");
    const Json* content = objectField(reply, "content");
    // A missing code is an empty optional, which also differs from 0, so only an explicit 0
    // together with a content object passes.
    if (code != 0 || !content) {
        printLog(kTag, "version reply not usable (code or content missing)");
        return false;
    }
    // Comes before the checks because needsNewPackage hands out the download address taken here.
    // The state is tested first, so a stopped service shows its panel rather than a download.
    takeOver(*content);
    if (blockedByState(*content) || needsNewPackage(*content)) return true;
    setGameInfo(*content);
    return true;
}

void HostController::takeOver(const Json& content) {
    // Here and below, a field that is left out keeps its former value, be it from the settings or
    // from the platform.
    if (auto url = textField(content, "downloadUrl")) appDownloadUrl_ = *url;
    if (const Json* customer = objectField(content, "customer")) {
        customer_ = *customer;
        if (auto url = textField(*customer, "normalUrl")) helpUrl_ = *url;
        if (auto url = textField(*customer, "onlineServiceUrl")) onlineCustomerUrl_ = *url;
    }
    if (const Json* others = objectField(content, "others")) {
        others_ = *others;
        if (auto url = textField(*others, "itemUrl")) itemUrl_ = *url;
    }
    takeGateway(content);
    // Must precede the isInProduction() test below, which compares the new env_.
    if (auto env = textField(content, "env")) env_ = *env;
    if (auto url = textField(content, "gameUrl")) gameUrl_ = *url;
    PlatformManager& platform = PlatformManager::getInstance();
    if (const Json* info = objectField(content, "platformInfo")) platform.updatePlatformInfo(*info);
    if (auto funcs = content.find("funcs"); funcs != content.end()) FuncOpenCheck::getInstance().setMaskMap(*funcs);

    if (ErrorTrap* trap = ErrorTrap::find(); trap && isInProduction()) trap->setDebug(0);
    const std::optional<long long> build = numberField(content, "build");
    // Taken when this iOS package is newer than the build the reply names, such as 42 against 41.
    // It stands after the env field so that the beta environment wins over the one in the reply. A
    // reply without a build changes nothing.
    if (NativeBridge::getInstance().isIOS() && build && *build < platform.getBuild()) {
        platform.setReview(true);
        env_ = Host::HOST_ENV_BETA;
    }
}

// The gateway and the hot-update base, which the version reply and config.txt both carry.
void HostController::takeGateway(const Json& record) {
    // Only the first entry of the list is used; an empty list or a first entry that is no text
    // keeps the former base.
    if (auto cdns = record.find("cdns");
        cdns != record.end() && cdns->is_array() && !cdns->empty() && cdns->front().is_string())
        hotUrl_ = cdns->front().get<std::string>();
    if (auto host = textField(record, "k8sServer")) k8sHost_ = *host;
    if (auto port = numberField(record, "k8sPort")) {
        // Checked as a long long before the cast, so a huge number cannot wrap into a port that
        // looks valid. 0 and 70000 both leave the former port.
        if (*port > 0 && *port < 65536)
            k8sPort_ = static_cast<int>(*port);
        else
            printLog(kTag, "k8sPort %lld out of range; ignored", *port);
    }
}

bool HostController::blockedByState(const Json& content) {
    const std::optional<long long> state = numberField(content, "status");
    // The whitelist lifts STOP_SERVICE only; any other state blocks whitelisted players too. A
    // missing status equals neither value and so blocks as well.
    if (state == NORMAL || (state == STOP_SERVICE && checkIsTest())) return false;
    openServerStopPanel(textField(content, "stopMsg").value_or(kDefaultStopMsg));
    return true;
}

bool HostController::needsNewPackage(const Json& content) {
    const std::optional<long long> least = numberField(content, "app_ver");
    const int mine = myIntVersion();
    // app_ver is compared in the form of clientIntVersion: a least version of 10300 turns away
    // 1.2.9, which is 10209. A reply without it sets no limit.
    if (!least || mine >= *least) return false;
    if (hooks_.downloadNewApp) hooks_.downloadNewApp(appDownloadUrl_);
    // The start is held back even when no download hook is set.
    return true;
}

// The hook, when set, replaces the number read from the package's version name, both in the query
// and in this comparison.
int HostController::myIntVersion() const {
    if (hooks_.clientIntVersion) return hooks_.clientIntVersion();
    return clientIntVersion(PlatformManager::getInstance().getAppVersionName());
}

void HostController::init() {
    // Reads the address at the time of the call, so a setConfigHost made before this point counts.
    const std::string url = secured(configUrl_) + "config/config.txt";
    printLog(kTag, "config url:%s", url.c_str());
    NetHttp::getInstance().http(
        url, [this](const std::optional<std::string>& body) { takeConfig(body); }, "GET", kConfigAttempts);
}

void HostController::takeConfig(const std::optional<std::string>& body) {
    if (!body) {
        configFailed();
        return;
    }
    const Json record = JsonText::parse(*body);
    if (!record.is_object()) {
        printLog(kTag, "config.txt is not a JSON object");
        configFailed();
        return;
    }
    // The file is used without the code, status and app_ver tests of a version reply; it gives the
    // game server, the gateway and whatever setGameInfo reads.
    if (auto host = textField(record, "server")) gameHost_ = *host;
    if (auto port = numberField(record, "port"); port && *port > 0 && *port < 65536)
        gamePort_ = static_cast<int>(*port);
    takeGateway(record);
    setGameInfo(record);
}

// The end of the chain: no source is left to try, so the dialog offers leaving the game.
void HostController::configFailed() {
    DisplayUtils::openAlert(
        "获取配置文件失败", "退出游戏", [] { DeviceManager::exitGame(); }, {}, {}, true);
}

void HostController::setGameInfo(const Json& content) {
    PlatformManager& platform = PlatformManager::getInstance();
    // Names and values are paired by position, so a new one must be put at the same place in both
    // lists. This runs before startCheck so that the metadata is already set when the hook is
    // called.
    MessageCenter::getInstance().setMetaDatas(
        {"env", "authcode", "gameid", "platformid", "channelid"},
        {env_, BuildSettings::gatewayAuthCode(), std::to_string(common::SERVER_GAME_ID()),
         std::to_string(platform.getPlatformId()), std::to_string(platform.getPlatform())});
    if (hooks_.startCheck) hooks_.startCheck(content);
    if (const Json* others = objectField(content, "others"); others && !platform.isIOSReview()) {
        if (auto base = textField(*others, "base")) {
            // Only the platform's global changes; configUrl_ keeps the address it had. The
            // assignment comes before RNAppManager is started, which depends on the new base.
            platform.hostGlobals().HOST_CONFIG_URL = *base;
            // The embedded apps live under that base: check them for updates once per run.
            RNAppManager::getInstance().init(env_, [](const std::string&) {});
        }
    }
}

void HostController::changeEnv(const std::string& code, const std::string& env, bool white) {
    // Nothing is stored until the code, the environment name and the actual change have all been
    // checked, so a refused call leaves the saved settings as they were.
    if (!sameSecret(code, BuildSettings::envSwitchCode())) {
        toast("切换环境失败，没有权限");
        return;
    }
    if (!Host::HOST_ENV_NAME().count(env)) {
        toast("环境不存在");
        return;
    }
    // Both must be equal to be refused: the same environment with the whitelist mode switched is a
    // real change.
    if (env == env_ && white == checkIsTest()) {
        toast("选择环境与当前环境相同");
        return;
    }
    auto& store = storeOf(director_);
    store.setStringForKey(WHITE_KEY, white ? settings_.whitelistMark : std::string());
    toast(white ? "进入白名单模式" : "取消白名单模式");
    // Read back by versionQuery after the restart. env_ itself is left alone, so the current run
    // goes on in its old environment until then.
    store.setStringForKey(ENV_KEY, env);
    PanelManager::getInstance().closePanel("ClientChangePanel");
    char text[64];
    std::snprintf(text, sizeof text, "切换成功，%d秒中后重启", static_cast<int>(kRestartDelay));
    toast(text);
    // The delay leaves time for the messages above to be seen before everything is built anew.
    restart_ = director_.getScheduler().scheduleOnce([this](float) { director_.restart(); }, kRestartDelay);
}

bool HostController::isInProduction() const {
    return env_ == Host::HOST_ENV_PRODUCTION;
}

std::string HostController::getLogUrl() const {
    // others_ is filled only by a version reply that carries it, so until then the address from
    // the settings is used.
    if (others_.is_object()) {
        if (auto url = textField(others_, "logUrl")) return *url;
    }
    return settings_.logUrl;
}

void HostController::setConfigHost(const std::string& url) {
    printLog(kTag, "set config url:%s", url.c_str());
    // An empty address is ignored rather than wiping the one in use. initWeb also looks at this
    // address to decide on https.
    if (!url.empty()) configUrl_ = url;
}

void HostController::openServerStopPanel(const std::string& message) {
    PanelManager::getInstance().createPanel(SERVER_STOP_PANEL, {}, true, false,
                                            Json{{"msg", StringUtil::panelText(message)}});
}

void HostController::openClientChange() {
    PanelManager::getInstance().createPanel(CLIENT_CHANGE_PANEL);
}

void HostController::openClientInfo() {
    PanelManager::getInstance().createPanel(CLIENT_INFO_PANEL);
}
