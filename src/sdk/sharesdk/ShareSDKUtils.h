#pragma once

#include "sdk/NativeBridge.h"

// The ShareSDK share library. This build holds the QQ registration of the platform start.
class ShareSDKUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/sharesdk/ShareSDKUtils";
    static constexpr const char* IOS_CLASS = "ShareSDKUtils";

    // `configQQ` {appId, appKey}.
    static void registerApp(NativeParams params);
};
