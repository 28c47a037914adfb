#pragma once

#include "sdk/NativeBridge.h"

// The push receiver of the Telma store's own push service (Android only).
class TELMA {
public:
    static constexpr const char* CLASS = "com/mirowa/sdk/push/telma/TELMAPushMessageReceiverImpl";

    static void turnOnPush(NativeParams params = {});
    static void getApiKey(NativeParams params = {});
    static void getAppId(NativeParams params = {});
    static void getRegId(NativeParams params = {});
};
