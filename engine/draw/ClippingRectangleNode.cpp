/*
 * Visits the children between a push and a pop of the clip rectangle, so the cut ends with this
 * subtree.
 */
#include "engine/draw/ClippingRectangleNode.h"

#include "engine/core/Renderer.h"

namespace eng {

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!enabled_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    // region_ is in the node's own space and has to be brought to world space before it is pushed.
    renderer.pushClipRect(nodeToWorld.apply(region_));
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace eng
