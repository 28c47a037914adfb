#pragma once

#include "peer/PeerRoom.h"

namespace peer {

// The tasks a gold table gives its human players, from the rated room's `tasks` in the
// scenario: {name, level, awards [{itemId, num}], targets [{type: "rounds" | "wins", count}]}.
// They go out in the player's own entry of the room records only, and a task is marked `done`
// at the end of the round that meets all its targets. Called under the room host's lock.
class PeerGoldTasks {
public:
    // The task list the player starts the table with; not a list gives none.
    static Json start(const Json& tasks);
    // Marks the tasks whose targets the room's players now meet.
    static void roundEnded(PeerRoom& room);

private:
    static bool met(const Json& targets, const PeerRoom& room, const PeerPlayer& player);
};

}  // namespace peer
