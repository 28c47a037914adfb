#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

// What stands behind the native bridge: the app shell's static-method bridges and its
// reflection call. The shell answers by calling the bridge's entry points (NativeBridge and
// VudaraService) on the main thread. The desktop build installs DesktopNativeSide; tests
// install a scripted side that plays the phone.
class NativeSide {
public:
    virtual ~NativeSide() = default;

    // "android", "ios" or "windows" (the desktop build); any other name has no bridge.
    virtual std::string platformName() const = 0;

    // One static native call. On Android `cls` is a class path and `args` the list holding
    // the one JSON text; on iOS `cls` is a class name and `args` the record {strjson}.
    // True when the method was found and invoked.
    virtual bool callStaticMethod(const std::string& cls, const std::string& method, const Json& args) = 0;

    // The shell's reflection call: a named native function taking one text. False when the
    // shell offers none (then nothing is sent).
    virtual bool hasReflection() const { return false; }
    virtual void reflect(const std::string& name, const std::string& text) {
        (void)name;
        (void)text;
    }
    // The form that answers a text; nothing without a reflection call.
    virtual std::optional<std::string> reflectText(const std::string& name, const std::string& text) {
        (void)name;
        (void)text;
        return std::nullopt;
    }
};
