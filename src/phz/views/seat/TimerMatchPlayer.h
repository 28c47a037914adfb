#pragma once

#include "phz/views/seat/PlayerBase.h"

namespace phz {

// The seat of a timed match: as the private room's, without the owner mark.
class TimerMatchPlayer : public PlayerBase {
public:
    TimerMatchPlayer(PlayerSource player, std::string logicDir);
};

}  // namespace phz
