#pragma once

#include "phz/views/seat/PlayerBase.h"

namespace phz {

// The seat of a private room (and of any table mode without its own seat): score and the
// room owner's mark.
class BattlePlayer : public PlayerBase {
public:
    BattlePlayer(PlayerSource player, std::string logicDir);
};

}  // namespace phz
