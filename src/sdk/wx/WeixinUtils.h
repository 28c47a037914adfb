#pragma once

#include <optional>
#include <string>

#include "sdk/NativeBridge.h"

// The WeChat open SDK. Each call is a direct one: the request is built and its callback filed
// on every platform, and the native method is called on Android and iOS only (the desktop
// build never answers). auth, pay and the shares keep one live request each: a new one
// silences the one before.
class WeixinUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/wx/WeixinUtils";
    static constexpr const char* IOS_CLASS = "WeixinUtils";
    static constexpr const char* NOT_INSTALLED_ALERT = "未安装微信";
    static constexpr const char* PAY_FAILED_TOAST = "支付失败";

    struct Scene {
        static constexpr int WXSceneSession = 0;
        static constexpr int WXSceneTimeline = 1;
        static constexpr int WXSceneFavorite = 2;
        static constexpr int WXSceneSpecifiedContact = 3;
    };
    struct MiniProgrameType {
        static constexpr int MINIPTOGRAM_TYPE_RELEASE = 0;
        static constexpr int MINIPROGRAM_TYPE_TEST = 1;
        static constexpr int MINIPROGRAM_TYPE_PREVIEW = 2;
    };

    // What a payment answer says: `paid` for `resp.errCode` 0, `failed` for any other
    // `errCode` (one of another type too); neither when the answer carries none.
    struct PayResult {
        bool paid = false;
        bool failed = false;
    };

    // `checkSignature` is always sent as true by registerApp, isWXAppInstalled, auth, pay and
    // shareImage.
    static void registerApp(NativeParams params = {});
    // Answer `isInstalled`.
    static void isWXAppInstalled(NativeParams params = {});
    // Answer `resp` {errCode, code}.
    static void auth(NativeParams params = {});
    // The fields of the server's WeChat order; answer `resp` {errCode}.
    static void pay(NativeParams params = {});
    // `scene`, `transaction` and the content; the share answer (ShareAnswer).
    static void shareImage(NativeParams params = {});
    static void shareText(NativeParams params = {});
    static void shareWeb(NativeParams params = {});
    static void shareMiniProgram(NativeParams params = {});
    static void launchMiniProgram(NativeParams params = {});
    // A persistent request: every answer reaches the callback until a new listener.
    static void addReqListener(NativeParams params = {});
    // Android only.
    static void queryBaseReq(NativeParams params = {});
    static void openWXApp(NativeParams params = {});

    // Whether the answer says WeChat is installed (a true flag only).
    static bool readInstalled(const Json& retValue);
    // The code of a granted authorisation; nothing when refused, cancelled or malformed.
    static std::optional<std::string> readAuthCode(const Json& retValue);
    static PayResult readPayResult(const Json& retValue);
};
