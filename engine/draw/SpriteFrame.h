#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

#include <memory>

namespace eng {

class Texture2D;

// A picture inside a texture. `rect` is in texture pixels from the texture's top-left
// corner and has the picture's upright size; a rotated frame is stored in the texture
// turned 90 degrees clockwise, covering rect.height x rect.width pixels there. `offset`
// moves the trimmed picture's centre from the centre of `originalSize` (y up), so a
// sprite of a trimmed frame keeps the untrimmed size and the picture's place in it.
// Frames share their texture; they are immutable once made.
class SpriteFrame {
public:
    SpriteFrame(std::shared_ptr<Texture2D> texture, Rect rect, bool rotated = false, Vec2 offset = {},
                Size originalSize = {});
    // The whole texture.
    static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    bool rotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }
    // Where the trimmed picture lies inside the untrimmed size, from its lower-left corner.
    Rect trimmedRectInOriginal() const;
    // The frame to draw: this one, or for a rotated frame an upright copy of its pixels
    // made once. Renderers disagree on quads whose texture runs across them (SDL's
    // software renderer turns them), so sprites never draw a rotated region.
    const SpriteFrame& drawable() const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
    mutable std::shared_ptr<SpriteFrame> upright_;
};

}  // namespace eng
