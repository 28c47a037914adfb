#pragma once

#include "peer/PeerRoom.h"

namespace peer {

// The texts a "room.finish" push embeds: the round's settlement and the timing of the next
// round, and at the room's end the final scores. Hu-xi and scores come from the round, which
// has them from the rules core.
class PeerSettlement {
public:
    // Adds the round's result to the players' totals and counters.
    static void score(PeerRoom& room, const PeerRound& round);
    // {settleInfo, roomInfo}, both JSON texts.
    static Json finishInfo(const PeerRoom& room, const PeerRound& round, std::int64_t nowMs);
    // {scoreInfo}, a JSON text.
    static Json finalInfo(const PeerRoom& room);
    // Sets the `rank` of each entry of `players` (the room's player records, in seat order) to
    // the player's place by final score: 1 and one more for every player who scored more, so
    // equal scores share a place.
    static void rankPlayers(const PeerRoom& room, Json& players);

private:
    static Json agent(const PeerRoom& room, const PeerRound& round, int seat);
};

}  // namespace peer
