#pragma once

#include <cstddef>
#include <string>

namespace eng {
class Node;
}

// The page dots under a pager of the timed-match screens: one dot per page, each an unselected
// and a selected picture, in a row 20 points apart centred on the holder; the current page's dot
// shows its selected picture. Main thread only.
class MatchPageDots {
public:
    static constexpr float GAP = 20;

    // Empties `holder` and makes `pages` dots, the first one current.
    static void reset(eng::Node* holder, std::size_t pages);
    static void select(eng::Node* holder, std::size_t current);
};
