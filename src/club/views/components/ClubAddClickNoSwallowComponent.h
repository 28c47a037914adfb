#pragma once

#include <functional>

namespace eng {
class Node;
}

// A tap on a row of a scrolling list that lets the touch through to the list, so the list still
// scrolls. A touch counts only while it stays inside the node's rectangle as it is when the
// recogniser starts (and inside the scroll parent's visible rectangle) and moves less than 6 points; a second tap
// within 0.1 s is refused. A touch that is cancelled (the list took it, a dialog opened) taps nothing. The node's
// pressed look
// (`onPress` / `onRelease` of its extras) is looked up at touch time, so it may be attached
// before or after this. Everything lives on the node's touch listener and ends with the node.
// Main thread only.
class ClubAddClickNoSwallowComponent {
public:
    static constexpr float MOVED_CANCEL_DISTANCE = 6;
    static constexpr float TAP_LATCH_SECONDS = 0.1f;

    ClubAddClickNoSwallowComponent(eng::Node& node, eng::Node* scrollParent, std::function<void()> listener,
                                   bool forceSwallow = false);
    void start();
    static void run(eng::Node& node, eng::Node* scrollParent, std::function<void()> listener,
                    bool forceSwallow = false);

private:
    eng::Node& node_;
    eng::Node* scrollParent_;
    std::function<void()> listener_;
    bool forceSwallow_;
};
