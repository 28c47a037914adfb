#pragma once

#include "core/Json.h"

namespace phz {

class PHZGameController;

// The private room's end: builds the room's final result from the last "room.finish" push and
// the table's records, and opens the final result panel with it. Sends nothing to the server.
// One instance for the run, in the game namespace. Main thread only.
class PHZBattleController {
public:
    static constexpr const char* RESULT_PANEL = "phz.views.panel.func.siren.PHZSirenResult";
    static constexpr const char* GAME_NAME = "跑胡子";

    explicit PHZBattleController(PHZGameController& game) : game_(game) {}

    // `push` is the final "room.finish" push, with or without its `room` wrapper. The record
    // built is kept as the current result and handed to the panel as its argument.
    void openResultView(const Json& push);
    // {gameId, dismiss, roomCode, round, paymentType, roomFinish, players}; null before any.
    const Json& getResultData() const { return result_; }

private:
    Json buildResult(const Json& room);
    Json finalItems(const Json& room) const;

    PHZGameController& game_;
    Json result_;
};

}  // namespace phz
