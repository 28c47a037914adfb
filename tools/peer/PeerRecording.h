#pragma once

#include <vector>

#include "peer/PeerScenario.h"

namespace peer {

// A recorded round: the pushes of a round as the server sent them, each with the gap since the
// one before, replayed in order when its rule answers.
//   "recording": {"pushes": [{"path": "room.init", "body": {...}, "gapMs": 0}, ...]}
// The gaps become delays counted from the answer, so the pushes keep their spacing.
class PeerRecording {
public:
    // The frames of a recording; throws std::invalid_argument naming what is wrong, and when
    // the whole recording would last longer than PeerInput allows a delay to be.
    static std::vector<PeerFrame> framesOf(const Json& recording);
};

}  // namespace peer
