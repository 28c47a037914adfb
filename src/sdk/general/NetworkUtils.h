#pragma once

#include "sdk/NativeBridge.h"

// Network state.
class NetworkUtils {
public:
    struct NetType {
        static constexpr int Unknown = -1;
        static constexpr int NotReachable = 0;
        static constexpr int WWAN = 1;
        static constexpr int WiFi = 2;
    };
    struct ChangeType {
        static constexpr const char* NetChange = "netChanged";
        static constexpr const char* VpnChange = "vpnChanged";
    };

    // An answer at every change: `type` (a ChangeType) and `status` (a NetType).
    static void addNetStateObserver(NativeParams params = {});
    static void removeNetStateObserver(NativeParams params = {});
    // Answer `status` (a NetType).
    static void getCurrentStatus(NativeParams params = {});
};
