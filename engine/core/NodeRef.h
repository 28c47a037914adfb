#pragma once

#include <memory>

namespace eng {

class Node;

// A checked, non-owning reference to a node: get() gives nullptr once the node is destroyed.
// Hold one wherever a node may be destroyed before the holder (delegates, callbacks, caches).
// Main thread only.
class NodeRef {
public:
    NodeRef() = default;

    Node* get() const { return slot_ ? slot_->node : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const NodeRef& o) const { return get() == o.get(); }

private:
    friend class Node;
    struct Slot {
        Node* node = nullptr;
    };
    explicit NodeRef(std::shared_ptr<Slot> s) : slot_(std::move(s)) {}
    std::shared_ptr<Slot> slot_;
};

}  // namespace eng
