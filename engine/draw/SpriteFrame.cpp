#include "engine/draw/SpriteFrame.h"

#include "engine/draw/Texture2D.h"

namespace eng {

SpriteFrame::SpriteFrame(std::shared_ptr<Texture2D> texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
    : texture_(std::move(texture)), rect_(rect), rotated_(rotated), offset_(offset),
      originalSize_(originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size) {}

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return std::make_shared<SpriteFrame>(std::move(texture), whole);
}

Rect SpriteFrame::trimmedRectInOriginal() const {
    float x = (originalSize_.width - rect_.size.width) * 0.5f + offset_.x;
    float y = (originalSize_.height - rect_.size.height) * 0.5f + offset_.y;
    return {x, y, rect_.size.width, rect_.size.height};
}

}  // namespace eng
