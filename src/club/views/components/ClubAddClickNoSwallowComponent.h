#pragma once

#include <functional>

namespace eng {
class Node;
}

// A tap recogniser that lets the touch through to the list beneath, so a row of widgets inside
// a scrolling list still scrolls under the finger. A tap counts only inside the node's own
// rectangle and, with a scroll parent, inside the parent's visible rectangle: a widget
// scrolled out of sight takes no taps. A move of 6 points or more ends the tap, and a second
// tap within 0.1 s of one is refused. With `tint` the node is greyed while pressed.
// The recogniser lives and ends with the node. Main thread only.
class ClubAddClickNoSwallowComponent {
public:
    static constexpr float MOVED_CANCEL_DISTANCE = 6;
    static constexpr float LATCH_SECONDS = 0.1f;

    static void run(eng::Node& node, eng::Node* scrollParent, std::function<void()> listener, bool tint = false,
                    bool forceSwallow = false);
};
