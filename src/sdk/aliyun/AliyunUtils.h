#pragma once

#include "sdk/NativeBridge.h"

// The Alipay SDK. This build holds the registration that the platform start makes.
class AliyunUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/alipay/AlipayUtils";
    static constexpr const char* IOS_CLASS = "AlipayUtils";

    // `appId`.
    static void registerApp(NativeParams params);
};
