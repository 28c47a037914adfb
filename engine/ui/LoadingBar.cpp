/*
 * Keeps a percentage and an image apart until drawing, when filledRect() turns the percentage into
 * the part of the content box to show.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/core/Renderer.h"

namespace eng {

LoadingBar::LoadingBar(Director& director, const std::string& image, TextureResType type, float percent) {
    loadTexture(director, image, type);
    setPercent(percent);
}

void LoadingBar::loadTexture(Director& director, const std::string& image, TextureResType type) {
    image_.load(director, image, type);
    onAdaptSizeChanged();
}

void LoadingBar::onAdaptSizeChanged() {
    adoptImageSize(image_.size());
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
}

void LoadingBar::setScale9Enabled(bool on) {
    image_.setScale9(on, insets_);
}

void LoadingBar::setCapInsets(Rect insets) {
    insets_ = insets;
    // Passes the current on/off state again, so new insets reach an enabled nine-slice at once and
    // are otherwise kept for later.
    image_.setScale9(image_.isScale9(), insets_);
}

// At 25 percent of a width of 200 the filled part is 50 wide, starting at x 0 for LEFT and at x
// 150 for RIGHT.
Rect LoadingBar::filledRect() const {
    const Size s = getContentSize();
    const float w = s.width * percent_ / 100;
    return direction_ == Direction::LEFT ? Rect(0, 0, w, s.height) : Rect(s.width - w, 0, w, s.height);
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Rect filled = filledRect();
    // Leaves before any clip is pushed, so push and pop below stay paired.
    if (filled.size.width <= 0) return;
    const WidgetImage::Look look = WidgetImage::lookOf(*this);
    if (image_.isScale9()) {
        image_.draw(renderer, nodeToWorld, filled, look);
        return;
    }
    // A plain image keeps its scale and is cut at the filled length.
    const Size s = getContentSize();
    renderer.pushClipRect(nodeToWorld.apply(filled));
    image_.draw(renderer, nodeToWorld, Rect(0, 0, s.width, s.height), look);
    renderer.popClipRect();
}

}  // namespace eng
