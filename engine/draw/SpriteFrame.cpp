/*
 * Holds one region of a texture as a picture and places it within its untrimmed size. A frame
 * stored upright is drawn as it is; a rotated one is turned back from the sheet's pixels on first
 * request, and the copy stays in upright_ for later calls.
 */
#include "engine/draw/SpriteFrame.h"

#include "engine/draw/Texture2D.h"

namespace eng {

// If either side of the original size is zero or negative, the frame counts as untrimmed and takes
// the rect's size.
SpriteFrame::SpriteFrame(std::shared_ptr<Texture2D> texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
    : texture_(std::move(texture)),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size) {}

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return std::make_shared<SpriteFrame>(std::move(texture), whole);
}

Rect SpriteFrame::trimmedRectInOriginal() const {
    // A 60 wide picture trimmed from 100 with offset 5 starts at (100 - 60) / 2 + 5 = 25.
    float x = (originalSize_.width - rect_.size.width) * 0.5f + offset_.x;
    float y = (originalSize_.height - rect_.size.height) * 0.5f + offset_.y;
    return {x, y, rect_.size.width, rect_.size.height};
}

}  // namespace eng

namespace eng {

const SpriteFrame& SpriteFrame::drawable() const {
    // Turning needs the pixels in memory; without them the frame itself is returned.
    if (!rotated_ || !texture_ || !texture_->image()) return *this;
    if (upright_) return *upright_;
    const Image& sheet = *texture_->image();
    const int w = static_cast<int>(rect_.size.width), h = static_cast<int>(rect_.size.height);
    const int x0 = static_cast<int>(rect_.origin.x), y0 = static_cast<int>(rect_.origin.y);
    Image picture(w, h);
    // Stored turned clockwise: the picture's pixel (x, y) sits at (x0 + h - 1 - y, y0 + x).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x0 + h - 1 - y, sy = y0 + x;
            // Positions outside the sheet are skipped, leaving those pixels as the new image had
            // them.
            if (sx >= 0 && sy >= 0 && sx < sheet.width() && sy < sheet.height()) picture.set(x, y, sheet.at(sx, sy));
        }
    auto texture = std::make_shared<Texture2D>(std::move(picture), texture_->key(), texture_->format());
    upright_ = std::make_shared<SpriteFrame>(std::move(texture), Rect(0, 0, rect_.size.width, rect_.size.height), false,
                                             offset_, originalSize_);
    return *upright_;
}

}  // namespace eng
