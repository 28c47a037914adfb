#pragma once

#include <string>

// What the login controller asks of the open phone dialog (a panel of the lobby area, found
// by its class name).
class LoginPhoneView {
public:
    static constexpr const char* CLASS_NAME = "LoginPhonePanel";

    virtual ~LoginPhoneView() = default;
    // Shows the red tip line with the text.
    virtual void showBindTip(const std::string& text) = 0;
    // Starts the 60-second resend countdown.
    virtual void showTicker() = 0;
};
