#pragma once

#include "core/view/BaseScene.h"

// The lobby: for now its background only; the marquee and the other common notices show over it.
class LobbyScene : public BaseScene {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.scene.LobbyScene";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_scene";

    LobbyScene();
};
