#pragma once

#include "sdk/NativeBridge.h"

// The AMap location SDK. Each call is a direct one, made on Android and iOS only; the
// desktop build has no location service and answers a one-off fix with its fixed sample.
// The continuous locators keep answering under their session until stopLocate names them.
class AMapUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/amap/AMapUtils";
    static constexpr const char* IOS_CLASS = "AMapUtils";

    struct Accuracy {
        static constexpr int kCLLocationAccuracyBestForNavigation = -2;
        static constexpr int kCLLocationAccuracyBest = -1;
        static constexpr int kCLLocationAccuracyNearestTenMeters = 10;
        static constexpr int kCLLocationAccuracyHundredMeters = 100;
        static constexpr int kCLLocationAccuracyKilometer = 1000;
        static constexpr int kCLLocationAccuracyThreeKilometers = 3000;
    };
    struct LocationPurpose {
        static constexpr int SignIn = 0;
        static constexpr int Transport = 1;
        static constexpr int Sport = 2;
    };
    struct LocationMode {
        static constexpr int Battery_Saving = 0;
        static constexpr int Device_Sensors = 1;
        static constexpr int Hight_Accuracy = 2;
    };

    // `apiKey`.
    static void registerApp(NativeParams params = {});
    // One fix; the answer is one location record (read it with AMapLocation::read). The
    // desktop answers the sample on the next tick.
    static void startOnceLocate(NativeParams params = {});
    // Continuous locators: answers carry `managerId` and the fixes.
    static void startBackgroundLocate(NativeParams params = {});
    static void startSequentialLocate(NativeParams params = {});
    // `managerId`: the locator to stop; its answers stop once this call is answered.
    static void stopLocate(NativeParams params = {});
    static void isAMapDataAvailable(NativeParams params = {});

    // The options of a one-off fix on the running phone (empty on the desktop).
    static Json onceLocateOptions();
};
