#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "sdk/NativeBridge.h"
#include "sdk/NativeClass.h"

class RNApp;

// Opening, hiding and closing the embedded sub-apps through the runtime's native class, and
// the game's messages to the chat app. A sub-app that is missing or not ready answers the
// caller's callback with a short text on the next tick (the callers show it as a toast);
// everything else is a plain call of the bridge, which the desktop refuses without answer.
// Main thread only.
class ReactNativeUtil {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/rn/ReactNativeUtil";
    static constexpr const char* IOS_CLASS = "ReactNativeUtil";
    static constexpr const char* NO_APP_TEXT = "该 App 不存在";
    static const NativeClass& nativeClass();

    // The chat app with the logged-in user's launch options.
    static void showIM(NativeParams params);
    // The chat app without launch options; false when it is missing or not ready.
    static void launchIM(NativeParams params);
    static void hideIM(NativeParams params);
    static void queryStatusIM(NativeParams params);
    // A web page (`uri`) in the web shell "eb".
    static void showWebView(NativeParams params);
    // `jsBundleFile`, `jsMainComponentName`, `launchOptions`, optional `orientation`; the
    // answer's `id` names the opened instance.
    static void openApp(NativeParams params);
    static void openAppWithName(const std::string& name, NativeParams params);
    static void closeApp(NativeParams params);
    static void hideApp(NativeParams params);
    static void showApp(NativeParams params);

    static void pushToIM(const std::string& cmd, Json req);
    // The callback gets the `rep` of the chat app's response.
    static void requestToIM(const std::string& cmd, Json req, std::function<void(const Json& rep)> callback);

    // The chat app's launch options from the logged-in user and the clocks.
    static Json imLaunchOptions();

private:
    // Fills the bundle fields from the sub-app; false (and the caller answered) when it is not
    // ready.
    static bool takeBundle(RNApp& app, NativeParams& params);
    static void answerLater(NativeParams& params, Json answer);
    static void sendOpenApp(NativeParams params);
};
