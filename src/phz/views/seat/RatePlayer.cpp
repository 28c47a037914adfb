/*
 * Sets up a PlayerBase seat purely through its style: the fields set here replace the SeatStyle
 * defaults, and the class adds no behaviour of its own.
 */
#include "phz/views/seat/RatePlayer.h"

namespace phz {

namespace {

SeatStyle rateStyle() {
    SeatStyle s;
    s.layout = "layout_rate_player";
    s.hasScore = false;
    s.showsOwner = false;
    s.marksInset = 22;
    s.countdownBox = {107, 125};
    s.correctsPercent = false;
    s.locationIconFromText = true;
    return s;
}

}  // namespace

RatePlayer::RatePlayer(PlayerSource player, std::string logicDir)
    : PlayerBase("RatePlayer", rateStyle(), std::move(player), std::move(logicDir)) {}

}  // namespace phz
