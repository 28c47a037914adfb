#pragma once

#include "sdk/NativeBridge.h"

// Android run-time permissions; the class exists on Android only, so other platforms never
// call back.
class PermissionsUtils {
public:
    struct Permission {
        static constexpr int PERMISSION_GRANTED = 0;
        static constexpr int PERMISSION_DENIED = -1;
    };
    static constexpr const char* ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";

    // `permissions`: names; the answer holds one entry per name with `grantResult`.
    static void requestPermissions(NativeParams params = {});
    static void checkPermissions(NativeParams params = {});
    static void shouldShowRequestPermissionRationale(NativeParams params = {});
    // `permission`: one name; answer `isShouldOpenSetting`.
    static void isShouldOpenSetting(NativeParams params = {});
};
