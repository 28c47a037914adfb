#pragma once

#include "sdk/NativeBridge.h"

// Telephony.
class TelephoneUtils {
public:
    struct TelephoneState {
        static constexpr int IDLE = 0;
        static constexpr int RINGING = 1;
        static constexpr int OFFHOOK = 2;
    };

    static void getPhoneState(NativeParams params = {});
    static void callPhone(NativeParams params = {});
    static void addListener(NativeParams params = {});
    static void removeListener(NativeParams params = {});
};
