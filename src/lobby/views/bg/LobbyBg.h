#pragma once

#include "core/view/BaseScene.h"

// The private-room lobby's background: the backdrop stretched to both side edges and the
// animated mascot. It changes nothing in its layout.
class LobbyBg : public BaseScene {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.bg.LobbyBg";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_bg";

    LobbyBg();
};
