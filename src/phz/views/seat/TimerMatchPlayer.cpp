/*
 * Differs from PlayerBase's default style in one field only; every other SeatStyle default is
 * kept.
 */
#include "phz/views/seat/TimerMatchPlayer.h"

namespace phz {

namespace {

SeatStyle matchStyle() {
    SeatStyle s;
    s.showsOwner = false;
    return s;
}

}  // namespace

TimerMatchPlayer::TimerMatchPlayer(PlayerSource player, std::string logicDir)
    : PlayerBase("TimerMatchPlayer", matchStyle(), std::move(player), std::move(logicDir)) {}

}  // namespace phz
