#pragma once

#include "sdk/NativeBridge.h"

// The XG push service. This build holds the start that the platform start makes: one live
// persistent request; a start while one is live sends nothing.
class PushUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/push/PushUtils";
    static constexpr const char* IOS_CLASS = "PushUtils";

    // `accessId`, `accessKey`.
    static void start(NativeParams params);
};
