#pragma once

#include <optional>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// Keeps the game selected in the gold lobby across runs (the setting "LOBBY_KEY_LAST_GOLD_GAME",
// written at every change), enters the gold-lobby scene and starts the rated match or the
// timed-match hall of the selected game. One per director (getInstance), main thread only.
class GoldLobbyController : public Service<GoldLobbyController> {
public:
    static constexpr const char* LOBBY_KEY_LAST_GOLD_GAME = "LOBBY_KEY_LAST_GOLD_GAME";
    static constexpr const char* SCENE_PATH = "lobby.views.scene.GoldLobbyScene";
    static constexpr const char* BG_PATH = "lobby.views.bg.GoldLobbyBg";

    explicit GoldLobbyController(eng::Director& director);

    // The stored game, read at the first question; without one the edition's main game.
    int getSelectGameId() const;
    // An equal id changes nothing and writes nothing.
    void setSelectGameId(int gameId);
    void enterGoldRate();
    void enterTimerMatch();
    // LOBBY_EVT_ENTER_GOLD_LOBBY {callback, keepPanel, gameId}.
    void enterGoldLobby(const Json& event);

private:
    eng::Director& director_;
    mutable std::optional<int> selectGameId_;
};
