#pragma once

#include "engine/core/AffineTransform.h"
#include "engine/core/Color4B.h"
#include "engine/core/Renderer.h"

namespace eng {

class Texture2D;

// A whole texture stretched over a rectangle of a node's space: how labels, rich text
// and clipping results are drawn.
class TexturedQuad {
public:
    // Nothing when the texture cannot be made on this renderer.
    static void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& local, Texture2D& texture,
                     Color4B color, BlendMode blend = BlendMode::Blend);
};

}  // namespace eng
