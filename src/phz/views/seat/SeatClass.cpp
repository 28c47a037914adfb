/*
 * Picks the seat class for a game type and hands the player source and logic directory over to it.
 * The caller owns the result, and an unknown type yields a BattlePlayer, never null.
 */
#include "phz/views/seat/SeatClass.h"

#include "phz/rules/PHZEnums.h"
#include "phz/views/seat/BattlePlayer.h"
#include "phz/views/seat/RatePlayer.h"
#include "phz/views/seat/TimerMatchPlayer.h"

namespace phz {

std::unique_ptr<PlayerBase> SeatClass::create(int gameType, PlayerBase::PlayerSource player, std::string logicDir) {
    namespace G = enums::GAME_TYPE;
    if (gameType == G::RATE) return std::make_unique<RatePlayer>(std::move(player), std::move(logicDir));
    if (gameType == G::TIME_MATCH) return std::make_unique<TimerMatchPlayer>(std::move(player), std::move(logicDir));
    return std::make_unique<BattlePlayer>(std::move(player), std::move(logicDir));
}

}  // namespace phz
