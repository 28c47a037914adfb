#pragma once

#include "sdk/NativeBridge.h"

// The AMap location SDK. This build holds the registration that the platform start makes.
class AMapUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/amap/AMapUtils";
    static constexpr const char* IOS_CLASS = "AMapUtils";

    // `apiKey`.
    static void registerApp(NativeParams params);
};
