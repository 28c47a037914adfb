#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"

// A bounded stack of detached nodes kept for reuse. Main thread only.
class NodePool {
public:
    explicit NodePool(size_t limit = 0) : limit_(limit) {}

    // The most recently put node, or nullptr when the pool is empty.
    std::unique_ptr<eng::Node> get();
    // Detaches the node from its parent and keeps it; a full pool drops it instead (logged).
    void put(eng::Node* node);
    // Keeps a node that is already detached; a full pool drops it (logged).
    void put(std::unique_ptr<eng::Node> node);
    void clear() { nodes_.clear(); }
    size_t getSize() const { return nodes_.size(); }

private:
    std::vector<std::unique_ptr<eng::Node>> nodes_;
    size_t limit_;
};
