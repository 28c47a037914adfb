#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Node;

// The running nodes that have work of one kind (actions, timers), in the order they got it.
// Each node keeps its index in the list in the member `slot`, so leaving is O(1): it leaves a
// hole, skipped by passes. Holes are closed after a pass, or once they outnumber the nodes, so
// that a subtree of thousands leaving at once costs in proportion to its size, not its square.
// Main thread only.
class RunningNodeList {
public:
    explicit RunningNodeList(int Node::*slot) : slot_(slot) {}

    void add(Node& node);
    void remove(Node& node);
    size_t size() const { return nodes_.size() - holes_; }

    // Calls step(node) for the nodes present when the pass starts; a node for which it
    // returns false leaves the list.
    template <class F>
    void forEach(F&& step) {
        ++passing_;
        const size_t count = nodes_.size();
        for (size_t i = 0; i < count; ++i) {
            Node* n = nodes_[i];
            if (n != nullptr && !step(*n)) remove(*n);
        }
        --passing_;
        compact();
    }

private:
    void compact();

    int Node::*slot_;
    std::vector<Node*> nodes_;
    size_t holes_ = 0;
    int passing_ = 0;
};

}  // namespace eng
