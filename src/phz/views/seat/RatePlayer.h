#pragma once

#include "phz/views/seat/PlayerBase.h"

namespace phz {

// The seat of a gold table: no score and no owner mark, a shorter avatar box, and the
// location icon told by the text.
class RatePlayer : public PlayerBase {
public:
    RatePlayer(PlayerSource player, std::string logicDir);
};

}  // namespace phz
