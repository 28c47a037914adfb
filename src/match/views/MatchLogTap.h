#pragma once

namespace eng {
class Node;
}

// The hidden log gesture of the waiting and result screens: every tenth tap on the node uploads
// the log file. The node shows no press tint and plays no click sound.
class MatchLogTap {
public:
    static constexpr int TAPS = 10;

    static void attach(eng::Node& node);
};
