#include "engine/draw/FrameGeometry.h"

#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"

#include <algorithm>

namespace eng {

FrameGeometry::FrameGeometry(const SpriteFrame& frame)
    : x_(frame.rect().origin.x),
      y_(frame.rect().origin.y),
      w_(frame.rect().size.width),
      h_(frame.rect().size.height),
      texW_(std::max(1, frame.texture()->width())),
      texH_(std::max(1, frame.texture()->height())),
      rotated_(frame.rotated()) {}

void FrameGeometry::uv(float px, float py, float& u, float& v) const {
    // A rotated picture lies turned clockwise: its left edge runs along the top.
    float tx = rotated_ ? x_ + (h_ - py) : x_ + px;
    float ty = rotated_ ? y_ + px : y_ + py;
    u = tx / texW_;
    v = ty / texH_;
}

}  // namespace eng
