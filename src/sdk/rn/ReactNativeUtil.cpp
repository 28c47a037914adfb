#include "sdk/rn/ReactNativeUtil.h"

#include <utility>

#include "core/Global.h"
#include "core/message/MessageLogMask.h"
#include "core/util/TimeUtils.h"
#include "sdk/NativeCall.h"
#include "sdk/general/NativeUtils.h"
#include "sdk/rn/RNAppManager.h"

namespace {

constexpr const char* kTag = "ReactNativeUtil";
constexpr const char* kIM = "im";
constexpr const char* kWebShell = "eb";

}  // namespace

const NativeClass& ReactNativeUtil::nativeClass() {
    static const NativeClass cls{ANDROID_CLASS, IOS_CLASS};
    return cls;
}

void ReactNativeUtil::answerLater(NativeParams& params, Json answer) {
    NativeCallback callback = std::move(params.callback);
    if (!callback) return;
    NativeBridge::getInstance().async(
        [callback = std::move(callback), answer = std::move(answer)] { callback(answer, nullptr); });
}

bool ReactNativeUtil::takeBundle(RNApp& app, NativeParams& params) {
    if (auto path = app.getBundlePath()) {
        params.fields["jsBundleFile"] = *path;
    } else {
        params.fields.erase("jsBundleFile");
    }
    params.fields["jsMainComponentName"] = app.config().jsMainComponentName;
    if (auto text = RNApp::notReadyText(app.getStatus())) {
        answerLater(params, *text);
        return false;
    }
    return true;
}

Json ReactNativeUtil::imLaunchOptions() {
    const RNAppManager& manager = RNAppManager::getInstance();
    const RNLaunchUser user = manager.launchUser();
    Json options{{"code", user.code},
                 {"guid", user.guid},
                 {"token", user.token},
                 {"avatar", user.avatar},
                 {"nickName", user.nickName},
                 {"time", TimeUtils::getServerTime()},
                 {"clientVersion", manager.clientVersion()}};
    options["env"] = manager.env() ? Json(*manager.env()) : Json();
    return options;
}

void ReactNativeUtil::showIM(NativeParams params) {
    printLog(kTag, "==>> ReactNativeUtil.showIM");
    RNApp* app = RNAppManager::getInstance().findWithName(kIM);
    if (!app) {
        answerLater(params, NO_APP_TEXT);
        return;
    }
    if (!takeBundle(*app, params)) return;
    params.fields["launchOptions"] = imLaunchOptions();
    NativeCall::plain(nativeClass(), "showIM", std::move(params));
}

void ReactNativeUtil::launchIM(NativeParams params) {
    RNApp* app = RNAppManager::getInstance().findWithName(kIM);
    if (!app || RNApp::notReadyText(app->getStatus())) {
        answerLater(params, false);
        return;
    }
    if (!takeBundle(*app, params)) return;
    params.fields["launchOptions"] = Json::object();
    NativeCall::plain(nativeClass(), "launchIM", std::move(params));
}

void ReactNativeUtil::hideIM(NativeParams params) {
    NativeCall::plain(nativeClass(), "hideIM", std::move(params));
}

void ReactNativeUtil::queryStatusIM(NativeParams params) {
    NativeCall::plain(nativeClass(), "queryStatusIM", std::move(params));
}

void ReactNativeUtil::showWebView(NativeParams params) {
    printLog(kTag, "==>> ReactNativeUtil.showWebView");
    params.fields["launchOptions"] = Json{{"uri", params.fields.value("uri", Json())},
                                          {"appIconUrl", RNAppConfigs::COMMON_GAME_ICON_URL},
                                          {"clientVersion", RNAppManager::getInstance().clientVersion()}};
    params.fields.erase("uri");
    openAppWithName(kWebShell, std::move(params));
}

void ReactNativeUtil::openAppWithName(const std::string& name, NativeParams params) {
    if (RNApp* app = RNAppManager::getInstance().findWithName(name)) {
        if (!takeBundle(*app, params)) return;
    }
    openApp(std::move(params));
}

void ReactNativeUtil::openApp(NativeParams params) {
    // Launch options may carry the login token: the log gets the masked copy.
    printLog(kTag, "openApp %s", MessageLogMask::mask(params.fields, "").dump().c_str());
    const auto orientation = params.fields.find("orientation");
    if (orientation == params.fields.end()) {
        sendOpenApp(std::move(params));
        return;
    }
    NativeParams turn{{{"orientation", *orientation}}, nullptr};
    params.fields.erase(orientation);
    // The callback runs once, after the turn: the held parameters are handed on then.
    auto held = std::make_shared<NativeParams>(std::move(params));
    turn.callback = [held](const Json&, const Json&) { sendOpenApp(std::move(*held)); };
    NativeUtils::changeOrientation(std::move(turn));
}

void ReactNativeUtil::sendOpenApp(NativeParams params) {
    NativeCall::plain(nativeClass(), "openApp", std::move(params));
}

void ReactNativeUtil::closeApp(NativeParams params) {
    NativeCall::plain(nativeClass(), "closeApp", std::move(params));
}

void ReactNativeUtil::hideApp(NativeParams params) {
    NativeCall::plain(nativeClass(), "hideApp", std::move(params));
}

void ReactNativeUtil::showApp(NativeParams params) {
    NativeCall::plain(nativeClass(), "showApp", std::move(params));
}

void ReactNativeUtil::pushToIM(const std::string& cmd, Json req) {
    NativeBridge::getInstance().sendToIM(Json{{"action", "push"}, {"cmd", cmd}, {"params", {{"req", std::move(req)}}}});
}

void ReactNativeUtil::requestToIM(const std::string& cmd, Json req, std::function<void(const Json& rep)> callback) {
    NativeBridge& bridge = NativeBridge::getInstance();
    int64_t session = 0;
    if (callback) {
        session =
            bridge.registerCallback([callback = std::move(callback)](const Json& rep, const Json&) { callback(rep); });
    }
    bridge.sendToIM(
        Json{{"action", "request"}, {"session", session}, {"cmd", cmd}, {"params", {{"req", std::move(req)}}}});
}
