/*
 * Checks the limit before the core pool gets the node, so a refused node keeps its parent.
 */
#include "phz/views/util/NodePool.h"

#include "core/Global.h"
#include "engine/core/Node.h"

namespace phz {

void NodePool::put(eng::Node* node) {
    if (node && nodes_.getSize() >= limit_) {
        printLog("NodePool", "pool size more than limit!");
        return;
    }
    nodes_.put(node);
}

}  // namespace phz
