#pragma once

#include "engine/core/Node.h"

namespace eng {

// Cuts its children to a rectangle of its own space (the world box of that rectangle
// when the node is rotated). Nested clipping nodes cut to the intersection.
class ClippingRectangleNode : public Node {
public:
    ClippingRectangleNode() = default;
    explicit ClippingRectangleNode(Rect region) : region_(region) {}

    void setClippingRegion(Rect region) { region_ = region; }
    Rect getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    Rect region_;
    bool enabled_ = true;
};

}  // namespace eng
