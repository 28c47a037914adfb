#pragma once

#include <functional>

namespace eng {
class Node;
}

// Taps on the buttons of a task row, which sit in a scrolling list: the touch is shared with
// the list (not swallowed) so a drag that starts on a button still scrolls, and a touch that
// reported more than MAX_MOVES moves before it ended was such a drag and does nothing.
class TaskTap {
public:
    static constexpr int MAX_MOVES = 5;

    // Replaces the node's touch handling; `onTap` runs after the click sound.
    static void bind(eng::Node& node, std::function<void()> onTap);
};
