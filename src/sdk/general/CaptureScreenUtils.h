#pragma once

#include "sdk/NativeBridge.h"

// The native screen capture (the display utilities capture with the engine instead).
class CaptureScreenUtils {
public:
    // Whether the static call went through: false on every platform but Android and iOS.
    static bool captureScreen(NativeParams params = {});
};
