#pragma once

#include "sdk/NativeBridge.h"

// The native web views. This build holds the start of the browser kernel that the platform
// start makes.
class WebUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/x5/X5WebUtils";
    static constexpr const char* IOS_CLASS = "X5WebUtils";

    static void launch(NativeParams params = {});
};
