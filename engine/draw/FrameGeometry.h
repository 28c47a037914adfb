#pragma once

#include "engine/core/Renderer.h"

namespace eng {

class SpriteFrame;

// Texture coordinates of points of a frame's upright picture, measured in picture pixels
// from its top-left corner; rotated frames are turned back here.
class FrameGeometry {
public:
    explicit FrameGeometry(const SpriteFrame& frame);

    // u, v in 0..1 of the frame's texture.
    void uv(float px, float py, float& u, float& v) const;

private:
    float x_, y_, w_, h_;
    float texW_, texH_;
    bool rotated_;
};

}  // namespace eng
