#pragma once

#include "engine/core/Color4B.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

namespace eng {

// A rectangle of one colour over its content size; its alpha is the node's opacity.
// Anchored at the lower-left corner, like the layers it stands for.
class LayerColor : public Node {
public:
    LayerColor();
    LayerColor(Color4B color, float width, float height);

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

protected:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    BlendMode blend_ = BlendMode::Blend;
};

}  // namespace eng
