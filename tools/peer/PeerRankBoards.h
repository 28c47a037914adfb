#pragma once

#include <string>

#include "peer/PeerAnswers.h"

namespace peer {

// The leader boards of the scenario's "matches.boards", as "match.getRankInfo" answers them. A
// board may ask for filler rows, "fillRows": n, so that it lists n places: the rows it names
// come first, then robots with falling scores, every fifth with a best hand that does not read.
class PeerRankBoards {
public:
    static Json board(const Json& matches, const std::string& game, int rankType);

private:
    static void fill(Json& board, int rows);
};

}  // namespace peer
