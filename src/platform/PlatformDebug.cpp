/*
 * Calls back with a robot account before login returns; the true result keeps the manager from
 * answering code -1.
 */
#include "platform/PlatformDebug.h"

#include "config/PlatformSettings.h"

bool PlatformDebug::login(const LoginCallback& callback) {
    const int number = drawRobotNumber(kRobotLoginSettings.debugFirst, kRobotLoginSettings.debugLast);
    if (callback) callback(robotAccount(number));
    return true;
}
