#pragma once

#include <cstddef>
#include <memory>

#include "core/component/NodePool.h"

namespace eng {
class Node;
}

namespace phz {

// The table's pool of detached card nodes. It keeps the core pool's storage but refuses
// differently: a node the full pool will not take stays attached where it was, for the caller
// to deal with, where the core pool removes it. Main thread only.
class NodePool {
public:
    explicit NodePool(std::size_t limit = 0) : limit_(limit), nodes_(limit) {}

    // The most recently put node, or nullptr when the pool is empty.
    std::unique_ptr<eng::Node> get() { return nodes_.get(); }
    // Detaches the node from its parent and keeps it. A null node, or any node once the pool
    // holds its limit, is refused with a log line and left as it is.
    void put(eng::Node* node);
    void clear() { nodes_.clear(); }
    std::size_t getSize() const { return nodes_.getSize(); }

private:
    std::size_t limit_;
    ::NodePool nodes_;
};

}  // namespace phz
