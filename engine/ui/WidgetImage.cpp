/*
 * Resolves a name to a shared sprite frame and builds from it the sprite that draws the image.
 * load and setScale9 both end in rebuild, so name and slicing can be set in either order. draw
 * sets position, scale and look afresh on each call, so one image can serve changing rectangles
 * and states.
 */
#include "engine/ui/WidgetImage.h"

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"

namespace eng {

// Defined here, where Sprite is a complete type; the header only declares it, and unique_ptr needs
// the full type to destroy it.
WidgetImage::WidgetImage() = default;
WidgetImage::~WidgetImage() = default;
WidgetImage::WidgetImage(WidgetImage&&) noexcept = default;
WidgetImage& WidgetImage::operator=(WidgetImage&&) noexcept = default;

bool WidgetImage::load(Director& director, const std::string& name, TextureResType type) {
    // The name is kept even when loading fails, so use empty() to learn whether there is a
    // picture. The old picture is dropped either way.
    name_ = name;
    frame_.reset();
    if (!name.empty()) {
        std::unique_ptr<Sprite> loaded = type == TextureResType::PLIST
                                             ? Sprite::createWithSpriteFrameName(director, name)
                                             : Sprite::create(director, name);
        // Only the frame is kept; the temporary sprite goes away at the end of the block.
        if (loaded) frame_ = loaded->getSpriteFrame();
    }
    rebuild();
    return frame_ != nullptr;
}

void WidgetImage::clear() {
    name_.clear();
    frame_.reset();
    sprite_.reset();
}

bool WidgetImage::empty() const {
    return frame_ == nullptr;
}

void WidgetImage::setScale9(bool on, Rect capInsets) {
    scale9_ = on;
    insets_ = capInsets;
    rebuild();
}

void WidgetImage::rebuild() {
    if (!frame_) {
        sprite_.reset();
        return;
    }
    if (scale9_) {
        sprite_ = std::make_unique<Scale9Sprite>(frame_, insets_);
    } else {
        sprite_ = Sprite::createWithSpriteFrame(frame_);
    }
    // draw places the sprite by the rectangle's middle, so a centred anchor makes it fill the area
    // and zoom around its centre.
    sprite_->setAnchorPoint({0.5f, 0.5f});
}

WidgetImage::Look WidgetImage::lookOf(const Node& widget, float zoom, bool grey) {
    return Look{widget.getDisplayedColor(), widget.getDisplayedOpacity(), zoom, grey, widget.getDirector()};
}

Size WidgetImage::size() const {
    return frame_ ? frame_->originalSize() : Size{};
}

void WidgetImage::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area, const Look& look) {
    if (!sprite_ || area.size.width <= 0 || area.size.height <= 0) return;
    sprite_->setPosition({area.getMidX(), area.getMidY()});
    if (scale9_) {
        // A sliced sprite takes the area as its size, leaving its scale for the zoom alone.
        sprite_->setContentSize(area.size);
        sprite_->setScale(look.zoom);
    } else {
        const Size own = size();
        if (own.width <= 0 || own.height <= 0) return;
        // A 50x20 picture over a 100x20 area at zoom 1.1 gets scales 2.2 and 1.1. The check above
        // prevents division by zero.
        sprite_->setScale(area.size.width / own.width * look.zoom, area.size.height / own.height * look.zoom);
    }
    sprite_->setColor(look.color);
    sprite_->setOpacity(look.opacity);
    if (look.grey != sprite_->isGray()) sprite_->setGrayState(look.grey);
    sprite_->visitFor(look.director, renderer, nodeToWorld);
}

}  // namespace eng
