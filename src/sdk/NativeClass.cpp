#include "sdk/NativeClass.h"

#include "sdk/NativeBridge.h"

std::string NativeClass::forPlatform(const std::string& platformName) const {
    return platformName == NativeBridge::PLATFORM_IOS ? ios : android;
}
