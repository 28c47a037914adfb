#pragma once

#include <string>

#include "core/util/Service.h"

namespace eng {
class Director;
}

// The rated match of the selected game. This client has no rated-match rooms or screens: the
// controller notes the room the lobby's jumps ask for. One per director (getInstance), main
// thread only.
class RateMatchController : public Service<RateMatchController> {
public:
    explicit RateMatchController(eng::Director& director);

    // Enters the rated room of that base score whose entry section holds the player's gold;
    // `fastStart` asks for a quick start in the default rated room instead.
    void jumpRateMatchRoom(int baseScore, bool fastStart);

    // The last room asked for, {baseScore, fastStart}; baseScore -1 before the first.
    int lastBaseScore() const { return lastBaseScore_; }
    bool lastFastStart() const { return lastFastStart_; }

private:
    int lastBaseScore_ = -1;
    bool lastFastStart_ = false;
};
