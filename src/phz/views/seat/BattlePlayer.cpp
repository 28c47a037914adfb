/*
 * Passes a default SeatStyle to the shared seat code, which does everything else.
 */
#include "phz/views/seat/BattlePlayer.h"

namespace phz {

BattlePlayer::BattlePlayer(PlayerSource player, std::string logicDir)
    : PlayerBase("BattlePlayer", SeatStyle{}, std::move(player), std::move(logicDir)) {}

}  // namespace phz
