#pragma once

#include <string>
#include <vector>

#include "peer/PeerRoom.h"

namespace peer {

// The room and player records as one player sees them: other players' hand cards, face-down
// triples and hidden draws become 0, and only the viewer's own offers are listed. An empty viewer
// sees everything (the form kept for replays, which show every hand open).
class PeerRoomJson {
public:
    // `desks`: with each player's made decisions that shaped its desk (`fixedDecisions`), which a
    // room entry and a comeback rebuild the table from. A turn's pushes leave them out: the
    // client applies the turn's own decisions, and the list grows with every turn.
    static Json room(const PeerRoom& room, const std::string& viewer, std::int64_t nowMs, bool desks = true);
    // The room as its round starts: the dealt hands, nothing on the desks yet.
    static Json dealtRoom(const PeerRoom& room, const std::string& viewer);
    static Json decision(const phz::Decision& d, const std::string& viewer);
    static Json decisions(const std::vector<phz::Decision>& list, const std::string& viewer);
    // A guid as the records carry it: a number when it is one.
    static Json guid(const std::string& guid);
    // The room's finished rounds as its record lists them: {round, replayId, endTime, players}.
    static Json rounds(const PeerRoom& room);

private:
    static Json base(const PeerRoom& room);
    static Json player(const PeerRoom& room, const PeerPlayer& p, const std::string& viewer, bool desks);
    static Json handCards(const std::vector<int>& cards, bool visible);
};

}  // namespace peer
