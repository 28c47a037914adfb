#pragma once

namespace eng {
class Node;
}

// Gives every button under a node the club's pressed look: no zoom on press and the pressed
// tint of club buttons. Buttons are not looked inside. Its owner constructs it and calls
// `start` once the node's layout has loaded; it keeps nothing afterwards. Main thread only.
class ClubButtonColorComponent {
public:
    explicit ClubButtonColorComponent(eng::Node& node) : node_(node) {}
    void start();

private:
    static void visit(eng::Node& node);

    eng::Node& node_;
};
