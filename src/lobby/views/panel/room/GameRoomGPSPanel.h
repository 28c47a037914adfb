#pragma once

#include "core/view/BasePanel.h"

// The distance panel the game table opens during play: the current room's seats in game mode
// (heads, names, offline and no-location marks, distances). Any touch closes it.
class GameRoomGPSPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.room.GameRoomGPSPanel";

    GameRoomGPSPanel();
    static void registerClass();

protected:
    void onLoad() override;
};
