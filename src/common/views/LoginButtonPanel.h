#pragma once

// What the login controller asks of the login button node; the node itself belongs to the
// lobby area, which the common area cannot see, so it is reached through this interface.
class LoginButtonPanel {
public:
    virtual ~LoginButtonPanel() = default;
    // The one-tap button only (when its switch is open).
    virtual void showQuickLogin() = 0;
    // Every login button whose switch is open.
    virtual void showAllLoginBtn() = 0;
    // The channel-SDK button on store channels.
    virtual void showSdkLogin() = 0;
    virtual void hideAllBtn() = 0;
};
