#pragma once

#include "sdk/NativeBridge.h"

// Battery state.
class BatteryUtils {
public:
    struct StateIniOS {
        static constexpr int UIDeviceBatteryStateUnknown = 0;
        static constexpr int UIDeviceBatteryStateUnplugged = 1;
        static constexpr int UIDeviceBatteryStateCharging = 2;
        static constexpr int UIDeviceBatteryStateFull = 3;
    };
    struct StateInAndroid {
        static constexpr int Unknown = 1;
        static constexpr int Charging = 2;
        static constexpr int Discharging = 3;
        static constexpr int NotCharging = 4;
        static constexpr int Full = 5;
    };

    static void getState(NativeParams params = {});
    static void addListener(NativeParams params = {});
    static void removeListener(NativeParams params = {});
};
