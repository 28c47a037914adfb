/*
 * Hands nodes out last in, first out, and owns them while they wait. Both put overloads test the
 * limit before storing, so a limit of 0 refuses every node.
 */
#include "core/component/NodePool.h"

#include "core/Global.h"

namespace {
constexpr const char* kTag = "NodePool";
}

std::unique_ptr<eng::Node> NodePool::get() {
    if (nodes_.empty()) return nullptr;
    std::unique_ptr<eng::Node> node = std::move(nodes_.back());
    nodes_.pop_back();
    return node;
}

void NodePool::put(eng::Node* node) {
    if (!node) {
        printLog(kTag, "put a nil item!");
        return;
    }
    if (nodes_.size() >= limit_) {
        node->removeFromParent();
        printLog(kTag, "pool size more than limit!");
        return;
    }
    // Detaching passes ownership from the parent to the pool.
    std::unique_ptr<eng::Node> owned = node->detachFromParent();
    // A node without a parent belongs to whoever holds it; the pool cannot take it.
    if (owned) nodes_.push_back(std::move(owned));
}

void NodePool::put(std::unique_ptr<eng::Node> node) {
    if (!node) {
        printLog(kTag, "put a nil item!");
        return;
    }
    if (nodes_.size() >= limit_) {
        printLog(kTag, "pool size more than limit!");
        // Returning here destroys the node, since this call owns it.
        return;
    }
    nodes_.push_back(std::move(node));
}
