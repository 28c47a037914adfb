#pragma once

#include "sdk/NativeBridge.h"

// The app shell's system facts the client asks of an Android phone: the external storage
// folder (`retValue` its path) and the system's SDK level (`retValue` the integer). Other
// platforms never call back.
class SystemUtils {
public:
    // Whether the call went through; a refused call never calls back.
    static bool getSystemSdcardPath(NativeParams params = {});
    static bool getSDKVersionInt(NativeParams params = {});
};
