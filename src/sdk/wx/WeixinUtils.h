#pragma once

#include "sdk/NativeBridge.h"

// The WeChat open SDK. This build holds the registration that the platform start makes; each
// call is a direct one: the request is built and its callback filed on every platform, and
// the native method is called on Android and iOS only.
class WeixinUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/wx/WeixinUtils";
    static constexpr const char* IOS_CLASS = "WeixinUtils";

    // `appId`; `checkSignature` is always sent as true.
    static void registerApp(NativeParams params);
};
