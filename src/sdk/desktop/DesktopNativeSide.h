#pragma once

#include "sdk/NativeSide.h"

// The native side of the desktop build: its platform name is "windows", which has no
// static-method bridge and no shell, so every static call is refused and nothing is sent.
// The wrappers give their own desktop answers.
class DesktopNativeSide final : public NativeSide {
public:
    std::string platformName() const override { return "windows"; }
    bool callStaticMethod(const std::string&, const std::string&, const Json&) override { return false; }
};
