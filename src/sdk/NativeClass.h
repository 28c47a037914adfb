#pragma once

#include <string>

// A native class of the app shell under its two names: the Android class path and the iOS
// class name. An empty name means the class does not exist on that platform.
struct NativeClass {
    std::string android;
    std::string ios;

    // The name on the running platform: the iOS name on iOS, the Android path elsewhere
    // (where the bridge refuses the call anyway).
    std::string forPlatform(const std::string& platformName) const;
    // The same class name on every platform.
    static NativeClass same(const std::string& name) { return {name, name}; }
};
