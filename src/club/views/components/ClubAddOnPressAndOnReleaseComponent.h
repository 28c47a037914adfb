#pragma once

namespace eng {
class Node;
}

// The default pressed look of a club tap target: `onPress` tints the node with the club's
// pressed colour, `onRelease` sets it back to white. Each hook is added only when the node
// has none of its own, so a node's own look wins whichever runs first. The hooks live on the
// node and end with it. Main thread only.
class ClubAddOnPressAndOnReleaseComponent {
public:
    explicit ClubAddOnPressAndOnReleaseComponent(eng::Node& node) : node_(node) {}
    void start();
    static void run(eng::Node& node);

private:
    eng::Node& node_;
};
