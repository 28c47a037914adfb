#pragma once

#include <functional>
#include <string>
#include <utility>

#include "sdk/NativeSide.h"

// The native side of the desktop build: its platform name is "windows", which has no
// static-method bridge, so every static call is refused. The wrappers give their own desktop
// answers. The shell's reflection call exists only once a desktop shell is attached (the
// desktop test channel, which runs the hot update); without one nothing is sent.
class DesktopNativeSide final : public NativeSide {
public:
    using Shell = std::function<void(const std::string& name, const std::string& text)>;

    std::string platformName() const override { return "windows"; }
    bool callStaticMethod(const std::string&, const std::string&, const Json&) override { return false; }

    void attachShell(Shell shell) { shell_ = std::move(shell); }
    bool hasReflection() const override { return static_cast<bool>(shell_); }
    void reflect(const std::string& name, const std::string& text) override {
        if (shell_) shell_(name, text);
    }

private:
    Shell shell_;
};
