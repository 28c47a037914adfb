#pragma once

#include "core/Json.h"

namespace eng {
class Director;
}

// Keeps the game selected in the gold lobby across runs (the setting "LOBBY_KEY_LAST_GOLD_GAME",
// written at every change), enters the gold-lobby scene and starts the rated match or the
// timed-match hall of the selected game. One per director (getInstance), main thread only.
class GoldLobbyController {
public:
    static constexpr const char* LOBBY_KEY_LAST_GOLD_GAME = "LOBBY_KEY_LAST_GOLD_GAME";
    static constexpr const char* SCENE_PATH = "lobby.views.scene.GoldLobbyScene";
    static constexpr const char* BG_PATH = "lobby.views.bg.GoldLobbyBg";

    static GoldLobbyController& getInstance();
    // Reads the stored game; without one the edition's main game.
    explicit GoldLobbyController(eng::Director& director);

    int getSelectGameId() const { return selectGameId_; }
    // An equal id changes nothing and writes nothing.
    void setSelectGameId(int gameId);
    void enterGoldRate();
    void enterTimerMatch();
    // LOBBY_EVT_ENTER_GOLD_LOBBY {callback, keepPanel, gameId}.
    void enterGoldLobby(const Json& event);

private:
    eng::Director& director_;
    int selectGameId_ = 0;
};
