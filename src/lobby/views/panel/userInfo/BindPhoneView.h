#pragma once

#include <string>

// What the profile controller asks of the open phone-binding dialog.
class BindPhoneView {
public:
    virtual void showBindTip(const std::string& text) = 0;
    // Starts the 60-second countdown before a new SMS code may be asked for.
    virtual void showTicker() = 0;

protected:
    ~BindPhoneView() = default;
};
