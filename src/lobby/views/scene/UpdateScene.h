#pragma once

#include "core/view/BaseScene.h"

// The first scene: the logo under the update panel, which carries the version request, the
// hot update and the new-package download; it stays the running scene through the login. It
// masks the back key for itself, takes the safe area once when it loads, and shows its
// customer button only once the version reply allows it.
class UpdateScene : public BaseScene {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.scene.UpdateScene";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_update";

    UpdateScene();

    // Shows the customer button unless store review is on or the switch is off.
    void updateCustomer();

protected:
    void onLoad() override;

private:
    void setLogo();
    // The chain of version request, hot update and login.
    static void startVersionChain();
    static void connectUpdateScreen();
};
