#pragma once

#include <string>

#include "sdk/NativeBridge.h"

// The Alipay SDK. Each call is a direct one, made on Android and iOS only (elsewhere nothing
// is sent). auth, pay and the three shares keep one live request each: a new request drops
// the callback of the one before, so only the latest answer reaches a callback.
class AliyunUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/alipay/AlipayUtils";
    static constexpr const char* IOS_CLASS = "AlipayUtils";
    // This app's URL scheme for the return from the Alipay app.
    static constexpr const char* SCHEME = "vudaraAlipay";
    // The `resultStatus` of a payment the Alipay SDK reports as made.
    static constexpr const char* STATUS_PAID = "9000";

    struct Scene {
        static constexpr int APSceneSession = 0;
        static constexpr int APSceneTimeLine = 1;
    };

    // What a payment answer says. `paid` only when the answer carries `resultDic` with the
    // paid status; a missing or mistyped status is no payment. Even then the goods are the
    // server's to deliver once it confirms the order: the client never delivers on this.
    struct PayResult {
        bool paid = false;
        std::string status;  // as the SDK gave it, empty when missing
    };

    // `appId`.
    static void registerApp(NativeParams params = {});
    // Android "authV2", iOS "auth".
    static void auth(NativeParams params = {});
    // The fields of the server's Alipay order and `schemeStr`; Android "payV2", iOS "pay". The
    // answer's status is logged before the caller's callback gets the answer.
    static void pay(NativeParams params = {});
    static void payWithURL(NativeParams params = {});
    static void isAPAppInstalled(NativeParams params = {});
    static void openAPApp(NativeParams params = {});
    static void shareImage(NativeParams params = {});
    static void shareText(NativeParams params = {});
    static void shareWeb(NativeParams params = {});

    static PayResult readPayResult(const Json& retValue);
};
