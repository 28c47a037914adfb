#pragma once

#include "sdk/NativeBridge.h"

// Native dialogs, device facts, screen orientation and notch detection.
class NativeUtils {
public:
    struct UIActivityIndicatorViewStyle {
        static constexpr int UIActivityIndicatorViewStyleWhiteLarge = 0;
        static constexpr int UIActivityIndicatorViewStyleWhite = 1;
        static constexpr int UIActivityIndicatorViewStyleGray = 2;
    };
    struct UIAlertControllerStyle {
        static constexpr int UIAlertControllerStyleActionSheet = 0;
        static constexpr int UIAlertControllerStyleAlert = 1;
    };
    struct UIAlertActionStyle {
        static constexpr int UIAlertActionStyleDefault = 0;
        static constexpr int UIAlertActionStyleCancel = 1;
        static constexpr int UIAlertActionStyleDestructive = 2;
    };

    static void showActivityIndicator(NativeParams params = {});
    static void hideActivityIndicator(NativeParams params = {});
    static void showAlertView(NativeParams params = {});
    static void fetchRAMInfo(NativeParams params = {});
    // `orientation` "portrait" or "landscape"; the callback runs once the turn is done. The
    // desktop build turns nothing and calls back on the next tick.
    static void changeOrientation(NativeParams params = {});
    static void recoverOrientation(NativeParams params = {});
    // Android only.
    static void getDisplayCutout(NativeParams params = {});
    // iOS only.
    static void getSafeAreaInsets(NativeParams params = {});
    // Answer `isSpecial`, true for a notched screen.
    static void isSpecialScreen(NativeParams params = {});
    // Android only; `type` "ACTION_APPLICATION_DETAILS_SETTINGS" opens this app's settings.
    static void openSettings(NativeParams params = {});
    static void fetchDeviceInfo(NativeParams params = {});
};
