#pragma once

#include "sdk/NativeBridge.h"

// The carrier one-tap phone-number login. This build holds the key set-up of the platform start.
class AliyunPhoneUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/alipay/AliyunPhoneUtils";
    static constexpr const char* IOS_CLASS = "AliyunPhoneUtils";

    // `info`: the SDK key setting.
    static void setAuthSDKInfo(NativeParams params);
};
