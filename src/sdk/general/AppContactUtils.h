#pragma once

#include "sdk/NativeBridge.h"

// App-to-app contact and package install. Answers come to the callback of the parameter record.
class AppContactUtils {
public:
    struct NotifyType {
        static constexpr int OtherApp = 1;
        static constexpr int Browser = 2;
    };

    static void addListener(NativeParams params = {});
    static void removeListener(NativeParams params = {});
    static void getUri(NativeParams params = {});
    static void launchApp(NativeParams params = {});
    static void launchAppWithScheme(NativeParams params = {});
    // `scheme`: the package name on Android, the URL scheme on iOS; answer `isInstalled`.
    static void isInstalledApp(NativeParams params = {});
    // iOS only.
    static void getLaunchOptions(NativeParams params = {});
    static void cleanLaunchOptions(NativeParams params = {});
    // `fileUrl`: a downloaded package; answer `result` "ok" once the installer has it.
    static void installPackage(NativeParams params = {});
    // Answer `result` 1 when this app may install packages.
    static void hasInstallUnKnownApkPermission(NativeParams params = {});
    // Whether the shell installs packages itself: true on the desktop build, the static
    // call's result on Android, false elsewhere.
    static bool isInstallPackageMethod();
    // Opens the system page that allows installs from this app; whether the call went
    // through on Android, false elsewhere.
    static bool allowInstallUnKnownApk();
};
