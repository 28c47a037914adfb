#pragma once

namespace eng {
class Director;
}

// The game the gold lobby is set to, kept in the device's key-value store, and the ways into
// its rated match and timed matches. One per director; main thread only.
class GoldLobbyController {
public:
    static constexpr const char* LOBBY_KEY_LAST_GOLD_GAME = "LOBBY_KEY_LAST_GOLD_GAME";

    static GoldLobbyController& getInstance();
    explicit GoldLobbyController(eng::Director& director);

    // The stored game, the edition's main game before any was chosen.
    int getSelectGameId() const;
    void setSelectGameId(int gameId);
    void enterGoldRate();
    void enterTimerMatch();

private:
    eng::Director& director_;
};
