#pragma once

#include "sdk/NativeBridge.h"

// The crash-report SDK of the app shell. Each call is a direct one, made only on the phones
// that have the method; elsewhere nothing is sent. The desktop build has no crash-report SDK:
// its reports (reportException, reportError) and log lines are written to the run's log
// through the error trap, and nothing leaves the machine.
namespace eng {
class Director;
}

class BuglyUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/bugly/BuglyUtils";
    static constexpr const char* IOS_CLASS = "BuglyUtils";

    struct LogLevel {
        static constexpr int BuglyLogLevelSilent = 0;
        static constexpr int BuglyLogLevelError = 1;
        static constexpr int BuglyLogLevelWarn = 2;
        static constexpr int BuglyLogLevelInfo = 3;
        static constexpr int BuglyLogLevelDebug = 4;
        static constexpr int BuglyLogLevelVerbose = 5;
    };

    // Android and iOS.
    // Makes the director's guard against a report made from inside a report (the platform
    // start does).
    static void createGuard(eng::Director& director);
    static void registerApp(NativeParams params = {});
    static void log(NativeParams params = {});
    static void setUserIdentifier(NativeParams params = {});
    static void updateAppVersion(NativeParams params = {});
    static void setUserValue(NativeParams params = {});
    static void allUserValues(NativeParams params = {});
    static void setTag(NativeParams params = {});
    static void currentTag(NativeParams params = {});
    static void reportException(NativeParams params = {});
    static void reportError(NativeParams params = {});
    // iOS only.
    static void sdkVersion(NativeParams params = {});
    static void buglyDeviceId(NativeParams params = {});
    // A test crash: sends {crashStyle 0} with a callback that does nothing.
    static void crash();
};
