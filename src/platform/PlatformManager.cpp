/*
 * Runs the start-up sequence and hands the channel's operations to the loaded adapter. init first
 * calls buildRecord, which merges the edition into the record, publishes the host values, loads
 * the adapter and runs the edition's hook; registerOutsideSdks then reads whatever identifiers
 * those steps left in sdkIds_. Later the getters read either record_ or the raw edition fields.
 * Without an adapter, login, switchAccount and exitGame fall back to an answer of their own, while
 * the pay operations and report do nothing.
 */
#include "platform/PlatformManager.h"

#include <set>
#include <stdexcept>

#include "config/CoreEventDefines.h"
#include "config/Host.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/DeviceManager.h"
#include "engine/core/Director.h"
#include "sdk/NativeBridge.h"
#include "sdk/aliyun/AliyunPhoneUtils.h"
#include "sdk/aliyun/AliyunUtils.h"
#include "sdk/amap/AMapUtils.h"
#include "sdk/h5/WebUtils.h"
#include "sdk/push/PushUtils.h"
#include "sdk/sharesdk/ShareSDKUtils.h"
#include "sdk/wx/WeixinUtils.h"

namespace {

// The outside SDKs' registrations answer nothing the client reads.
NativeParams quiet(Json fields) {
    return NativeParams{std::move(fields), [](const Json&, const Json&) {}};
}

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

}  // namespace

void PlatformManager::init() {
    (void)Host::HOST_ENV_INDEX();
    if (!built_) {
        // Set before the build starts, so a later init skips the build whatever its outcome was.
        built_ = true;
        tryCall([this] { buildRecord(); });
    }
    tryCall([this] { registerOutsideSdks(); });
    inited_ = true;
}

void PlatformManager::buildRecord() {
    PlatformRecord record = PlatformRecord::defaults();
    if (edition_) {
        // The fields read from the raw edition record are not the record's own.
        static const std::set<std::string> kRawKeys{"build", "payType", "bundleId", "products", "viewConfig"};
        // Passing true lets the edition choose the channel. apply also reports raw keys such as
        // payType as refused; filtering them leaves unknown keys and values of the wrong type in
        // the log.
        for (const std::string& key : record.apply(edition_->fields, true))
            if (!kRawKeys.count(key)) printLog("PlatformManager Error", "edition field %s is not taken", key.c_str());
    }
    if (NativeBridge::getInstance().isDesktop()) {
        winDebug_ = true;
        // On the desktop the shipped id 207 becomes 100, while 999 stays and turns winUpdate_ on;
        // both ids map to the same debug adapter.
        if (record.id == PLT_MW_WIN_TEST) {
            winUpdate_ = true;
        } else {
            record.id = PLT_MW_DEBUG;
        }
    }
    hosts_.HOST_CONFIG_URL = record.configUrl;
    if (!record.webUrl.empty()) hosts_.HOST_WEB_URL = record.webUrl;
    hosts_.HOST_ENV = record.env;
    // Must come before loadAdapter, which picks the adapter by record_.id and hands this manager
    // to its init.
    record_ = std::move(record);
    loadAdapter();
    // Must follow loadAdapter: run earlier, the identifiers it sets would be overwritten by an
    // adapter that calls setChannelIds.
    if (edition_ && edition_->init) tryCall(edition_->init, *this);
}

void PlatformManager::loadAdapter() {
    const auto& map = PLT_SCRIPT_MAP();
    const auto entry = map.find(std::to_string(record_.id));
    if (entry != map.end()) adapter_ = ChannelAdapter::create(entry->second);
    // Covers both an id missing from the map and a create that gave no adapter.
    if (!adapter_) {
        printLog("PlatformManager Error", "can't find pid:%d script file please defines", record_.id);
        return;
    }
    const Json* products = editionField("products");
    adapter_->init(*this, products ? *products : Json());
}

// An SDK with identifiers is registered only when they are filled: XG and QQ need both halves of
// their pair, and AMap also needs iOS. WebUtils is launched regardless.
void PlatformManager::registerOutsideSdks() {
    const SdkIdentifiers& ids = sdkIds_;
    if (!ids.PLT_WX_APPID.empty()) {
        WeixinUtils::registerApp(quiet({{"checkSignature", true}, {"appId", ids.PLT_WX_APPID}}));
        printLog("PLT", "register wechat");
    }
    if (!ids.PLT_ALI_APPID.empty()) AliyunUtils::registerApp(quiet({{"appId", ids.PLT_ALI_APPID}}));
    if (NativeBridge::getInstance().isIOS() && !ids.PLT_AMAP_APPKEY.empty())
        AMapUtils::registerApp(quiet({{"apiKey", ids.PLT_AMAP_APPKEY}}));
    if (!ids.PLT_XG_ACCESSID.empty() && !ids.PLT_XG_ACCESSKEY.empty())
        PushUtils::start(quiet({{"accessId", ids.PLT_XG_ACCESSID}, {"accessKey", ids.PLT_XG_ACCESSKEY}}));
    if (!ids.PLT_QQ_APPID.empty() && !ids.PLT_QQ_APPKEY.empty())
        ShareSDKUtils::registerApp(quiet({{"configQQ", {{"appId", ids.PLT_QQ_APPID}, {"appKey", ids.PLT_QQ_APPKEY}}}}));
    if (!ids.PLT_ALI_PHONE_KEY.empty()) AliyunPhoneUtils::setAuthSDKInfo(quiet({{"info", ids.PLT_ALI_PHONE_KEY}}));
    WebUtils::launch(quiet(Json::object()));
}

// Null means no edition or no such key; a key holding JSON null still gives a pointer. It points
// into edition_, so callers copy the value at once, before setEdition or setViewConfig can
// invalidate it.
const Json* PlatformManager::editionField(const char* key) const {
    if (!edition_) return nullptr;
    const auto it = edition_->fields.find(key);
    return it == edition_->fields.end() ? nullptr : &*it;
}

// Joined without separators: 207, 102 and 103 of the shipped edition give "207102103".
std::string PlatformManager::getPlatformVersion() const {
    return std::to_string(record_.id) + std::to_string(record_.gameId) + std::to_string(record_.clientId);
}

// A build given as text, such as "7", counts as missing and gives 1.
int PlatformManager::getBuild() const {
    const Json* build = editionField("build");
    return build && build->is_number_integer() ? build->get<int>() : 1;
}

std::optional<int> PlatformManager::getSDKPayType() const {
    const Json* type = editionField("payType");
    if (!type || !type->is_number_integer()) return std::nullopt;
    return type->get<int>();
}

std::optional<std::string> PlatformManager::getBundleId() const {
    const Json* id = editionField("bundleId");
    if (!id || !id->is_string()) return std::nullopt;
    return id->get<std::string>();
}

std::optional<Json> PlatformManager::getViewConfig() const {
    const Json* config = editionField("viewConfig");
    if (!config || config->is_null()) return std::nullopt;
    return *config;
}

void PlatformManager::setViewConfig(std::optional<Json> config) {
    // The view configuration lives in the edition's fields, so a build without an edition gets an
    // empty one to hold it.
    if (!edition_) edition_.emplace();
    if (config) {
        edition_->fields["viewConfig"] = std::move(*config);
    } else {
        edition_->fields.erase("viewConfig");
    }
}

void PlatformManager::updatePlatformInfo(const Json& info) {
    if (!info.is_object()) return;
    // With false, {"gameId": 100, "id": 101} changes the game and refuses the channel. The values
    // buildRecord copied into hosts_ are not refreshed.
    const std::vector<std::string> refused = record_.apply(info, false);
    // Only the key names go to the log; the values are the server's.
    if (!refused.empty()) printLog("PLT", "platform info keys ignored: %s", joined(refused).c_str());
}

void PlatformManager::login(const LoginCallback& callback) {
    printLog("PLT", "start login pass platManager");
    // An adapter that returns true has taken charge of the callback. One that called back and then
    // returned false would cause a second answer with code -1.
    if (adapter_ && adapter_->login(callback)) {
        printLog("PLT", "start login pass platManager in plfInstance");
        return;
    }
    if (callback) callback(Json{{"code", -1}});
}

void PlatformManager::switchAccount(const SwitchCallback& callback) {
    printLog("PLT", "PlatformManager.switchAccount");
    if (adapter_ && adapter_->switchAccount(callback)) return;
    DeviceManager::restartGame();
}

void PlatformManager::exitGame() {
    const auto quitOnYes = [](const Json& answer) {
        // Only a JSON true quits: a missing "result" reads as null, and 1 or "true" does not
        // compare equal to it.
        if (answer.is_object() && answer.value("result", Json()) == true) DeviceManager::exitGame();
    };
    if (adapter_ && adapter_->exitGame(quitOnYes)) return;
    EventUtils::dispatchEvent(CORE_ALERT_EXIT);
}

void PlatformManager::pay(const std::string& payData, const Json& user) {
    if (adapter_) adapter_->pay(payData, user);
}

std::optional<std::string> PlatformManager::getPayExtra() {
    return adapter_ ? adapter_->getPayExtra() : std::nullopt;
}

void PlatformManager::checkPay() {
    if (adapter_) adapter_->checkPay();
}

void PlatformManager::completePay(const Json& record) {
    if (adapter_) adapter_->completePay(record);
}

void PlatformManager::addPayListener(PayListener listener) {
    // Without an adapter the listener is dropped, so it has to be added after init has loaded one.
    if (adapter_) adapter_->addPayListener(std::move(listener));
}

void PlatformManager::report(const Json& record) {
    if (adapter_) adapter_->report(record);
}
