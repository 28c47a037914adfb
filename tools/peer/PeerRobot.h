#pragma once

#include <optional>

#include "peer/PeerRound.h"

namespace peer {

// The peer's player for robot seats and for seats under trustee: it takes a hu, a peng or a chi
// whenever one is offered, and plays the card its hand needs least.
class PeerRobot {
public:
    // The answer for `seat`, or nothing when the seat has no offer.
    static std::optional<phz::Decision> choose(const PeerRound& round, int seat);
    // The card to play: a loose card before one that has neighbours, a single before a pair.
    static int cardToPlay(const PeerSeat& seat);
};

}  // namespace peer
