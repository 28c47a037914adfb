#pragma once

#include "sdk/NativeBridge.h"

// Vibration: `vibrate` and `feedback` on iOS, the other three on Android.
class VibrateUtils {
public:
    struct ImpactFeedbackStyle {
        static constexpr int UIImpactFeedbackStyleLight = 0;
        static constexpr int UIImpactFeedbackStyleMedium = 1;
        static constexpr int UIImpactFeedbackStyleHeavy = 2;
    };

    static void vibrate(NativeParams params = {});
    static void feedback(NativeParams params = {});
    static void singleVibrate(NativeParams params = {});
    static void continuesVibrate(NativeParams params = {});
    static void vibrationCancel(NativeParams params = {});
};
