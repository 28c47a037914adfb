#pragma once

#include <optional>

#include <functional>
#include <string>

// Facts about the device and ending or restarting the application. The desktop build gives
// the fixed answers of a platform that is neither Android nor iOS. Static functions; main
// thread only.
class DeviceManager {
public:
    static std::string getPhoneSystem();
    static std::string getPhoneModel();
    // The current epoch seconds on the desktop, so it changes from call to call.
    static std::string getPhoneUUid();
    static std::string getDeviceBrand();
    // The phone's external storage folder and system level once the phone told them
    // (setPhoneFacts); before, and on the desktop and iOS, the writable folder and 20.
    static std::string getSDCardDir();
    static int getSDKVersionInt();
    // What an Android phone's system class answered; the core cannot ask the phone itself.
    static void setPhoneFacts(std::optional<int> sdkLevel, const std::string& sdcardDir);

    // Ends the application (the director's main loop on the desktop).
    static void exitGame();
    // Pauses all sound and restarts the engine 0.1 s later, back in landscape first.
    static void restartGame();
    // Run by exitGame and restartGame first, for the current director: the higher areas' marks
    // that hold for one run of the application (the common area's announcement request).
    static void setSessionResetHook(std::function<void()> hook);

    // Every "_" replaced by "-" and every blank removed.
    static std::string clean(const std::string& text);
};
