#pragma once

#include "core/Json.h"

namespace phz {

class PHZGameController;

// The timed match's hooks: the match area decides what follows a game, so both only raise its
// events. One instance for the run, in the game namespace. Main thread only.
class PHZTMatchController {
public:
    explicit PHZTMatchController(PHZGameController& game) : game_(game) {}

    // At a room init, on timed-match tables only.
    void onGameStart();
    // The game's final result; `push` is the "room.finish" push as received.
    void onGameResult(const Json& push);

private:
    bool isTimeMatch() const;

    PHZGameController& game_;
};

}  // namespace phz
