#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "engine/core/NodeRef.h"
#include "sdk/vudara/VudaraService.h"

namespace eng {
class Director;
class Node;
}  // namespace eng
class LoginButtonPanel;
class LoginController;
class LoginPhoneView;

// The login controller's panels: the login button node, whose buttons follow the shell's
// remembered account switch (all of them after a switch, the one-tap button otherwise, the
// channel-SDK button on store channels), and the phone panel with its tips. Main thread only.
class LoginPanels {
public:
    // Builds the login button node, already added to the running scene; the lobby area sets it.
    using Factory = std::function<eng::Node*()>;

    LoginPanels(eng::Director& director, LoginController& login) : director_(director), login_(login) {}
    ~LoginPanels();
    LoginPanels(const LoginPanels&) = delete;
    LoginPanels& operator=(const LoginPanels&) = delete;

    // Puts the maker on the current director (the lobby does, as it registers its panels).
    static void setFactory(Factory factory);

    // Builds the login button node anew and asks the shell for the remembered switch.
    void openLoginPanel();
    // The shell's answer about the switch: which buttons show.
    void onShellMessage(const Json& message);
    void openSwitch();
    void openLoginPhonePanel();
    // A phone number that is not one: a tip on the phone panel, else a toast.
    void reportBadPhone();
    // The code was sent: the phone panel counts down to the next one.
    void showPhoneTicker();

private:
    LoginButtonPanel* loginPanel() const;
    LoginPhoneView* phoneView() const;

    eng::Director& director_;
    LoginController& login_;
    eng::NodeRef loginPanel_;
    VudaraService::Listener shellListener_;
};
