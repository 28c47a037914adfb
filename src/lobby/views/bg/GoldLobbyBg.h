#pragma once

#include "core/view/BaseScene.h"

// The gold lobby's background: the backdrop and figure of the edition's main game.
class GoldLobbyBg : public BaseScene {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.bg.GoldLobbyBg";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_gold_lobby_bg";

    GoldLobbyBg();

protected:
    void onLoad() override;
};
