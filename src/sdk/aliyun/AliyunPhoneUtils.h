#pragma once

#include <string>

#include "sdk/NativeBridge.h"

// The carrier one-tap phone-number login: SIM and mobile-data checks, the carrier's login
// page and the login token for the server. Each call is a plain express call (a refused call
// drops its callback). The desktop build has no carrier login: callers refuse it before any
// call with UNSUPPORTED_ALERT.
class AliyunPhoneUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/alipay/AliyunPhoneUtils";
    static constexpr const char* IOS_CLASS = "AliyunPhoneUtils";
    static constexpr const char* UNSUPPORTED_ALERT = "当前设备不支持手机一键登录，请采用其他登录方式 ";
    // The `resultCode` of a login page the player left without a token; no alert follows.
    static constexpr int64_t CODE_QUIET = 700001;

    struct PNSAuthType {
        static constexpr int PNSAuthTypeVerifyToken = 1;
        static constexpr int PNSAuthTypeLoginToken = 2;
    };

    // What the login page's answer means for the login.
    struct LoginToken {
        enum class Kind {
            Token,    // "ok" with a token: the token goes to the server
            NoToken,  // "ok" without a token: the login choices come back, with an alert
            Quiet,    // "ok" without a token and CODE_QUIET: the same without the alert
            Failed,   // anything else, a malformed answer too: the unstable-network alert
        };
        Kind kind = Kind::Failed;
        std::string token;
    };

    // False on a build without the carrier login (the desktop).
    static bool isSupported();

    // `info`: the SDK key setting.
    static void setAuthSDKInfo(NativeParams params = {});
    // Answer `result`: whether the SIM card supports the login.
    static void simSupportedIsOK(NativeParams params = {});
    // `orientation` "landscape"; answer `result`: whether mobile data is on.
    static void checkDeviceCellularDataEnable(NativeParams params = {});
    // Shows the login page; answer `result`, `token` and `resultCode`.
    static void getLoginTokenWithTimeout(NativeParams params = {});
    static void accelerateVerifyWithTimeout(NativeParams params = {});
    static void getVerifyTokenWithTimeout(NativeParams params = {});

    // The `result` flag of a check: true only for a true flag.
    static bool readResult(const Json& retValue);
    static LoginToken readLoginToken(const Json& retValue);
};
