/*
 * Turns a touch position along a bar into a whole number from 0 to max_ and draws bar, progress
 * and thumb from it. Presses and moves go through followTouch(), which sets the value and tells
 * the listener if it changed. The thumb's place is computed from the value whenever it is needed,
 * so drawing and hit testing agree.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Renderer.h"

namespace eng {

Slider::Slider() {
    setTouchEnabled(true);
}

Slider::Slider(Director& director, const std::string& bar, const std::string& thumb, TextureResType type) : Slider() {
    loadBarTexture(director, bar, type);
    loadSlidBallTextures(director, thumb, {}, {}, type);
}

void Slider::loadBarTexture(Director& director, const std::string& name, TextureResType type) {
    bar_.load(director, name, type);
    onAdaptSizeChanged();
}

void Slider::loadProgressBarTexture(Director& director, const std::string& name, TextureResType type) {
    progress_.load(director, name, type);
    // The progress image takes over the bar's current scale-9 state, whichever of the two is
    // loaded first.
    progress_.setScale9(bar_.isScale9(), insets_);
}

void Slider::loadSlidBallTextures(Director& director, const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType type) {
    thumb_.load(director, normal, type);
    thumbPressed_.load(director, pressed, type);
    thumbDisabled_.load(director, disabled, type);
}

void Slider::setScale9Enabled(bool on) {
    bar_.setScale9(on, insets_);
    progress_.setScale9(on, insets_);
}

void Slider::setCapInsets(Rect insets) {
    insets_ = insets;
    // Applies the new insets to both images without changing whether scale-9 is on.
    setScale9Enabled(bar_.isScale9());
}

void Slider::onAdaptSizeChanged() {
    adoptImageSize(bar_.size());
}

// The lower bound of 1 keeps the divisions by max_ valid. Setting the value again brings it down
// to a smaller maximum; the listener is not told.
void Slider::setMaxPercent(int max) {
    max_ = std::max(1, max);
    setPercent(percent_);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, max_);
}

// Centre of the thumb in node space: width 200, value 30 and maximum 100 give x = 60.
Vec2 Slider::thumbPosition() const {
    const Size s = getContentSize();
    return {s.width * static_cast<float>(percent_) / static_cast<float>(max_), s.height / 2};
}

Rect Slider::thumbRect() const {
    const Size t = thumb_.size();
    const Vec2 c = thumbPosition();
    return Rect(c.x - t.width / 2, c.y - t.height / 2, t.width, t.height);
}

// At either end half of the thumb sticks out of the bar, and this lets it be grabbed there.
bool Slider::hitTest(Vec2 world) const {
    if (Widget::hitTest(world)) return true;
    return thumbRect().containsPoint(convertToNodeSpace(world));
}

void Slider::followTouch(const Touch& touch) {
    const float w = getContentSize().width;
    if (w <= 0) return;
    const float x = convertToNodeSpace(touch.location).x;
    const int before = percent_;
    // Rounds to the nearest step: x = 57 on a width of 200 with maximum 10 gives 2.85, so 3. A
    // finger beyond the bar gives a value out of range, which setPercent() clamps.
    setPercent(static_cast<int>(std::lround(x / w * static_cast<float>(max_))));
    if (percent_ != before) send(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::send(EventType type) {
    if (listener_) listener_(*this, type);
}

void Slider::onPressBegan(const Touch& touch) {
    // Sent before the value moves, so the listener still sees the old value here.
    send(EventType::ON_SLIDEBALL_DOWN);
    followTouch(touch);
}

void Slider::onPressMoved(const Touch& touch) {
    followTouch(touch);
}

void Slider::onReleased() {
    send(EventType::ON_SLIDEBALL_UP);
}

void Slider::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size s = getContentSize();
    const WidgetImage::Look look = WidgetImage::lookOf(*this);
    bar_.draw(renderer, nodeToWorld, Rect(0, 0, s.width, s.height), look);
    const float filled = thumbPosition().x;
    if (filled > 0 && !progress_.empty()) {
        // A scale-9 image can be stretched to the filled width. A plain one is laid out over the
        // full bar and clipped instead, so its picture is not squeezed at low values.
        if (progress_.isScale9()) {
            progress_.draw(renderer, nodeToWorld, Rect(0, 0, filled, s.height), look);
        } else {
            renderer.pushClipRect(nodeToWorld.apply(Rect(0, 0, filled, s.height)));
            progress_.draw(renderer, nodeToWorld, Rect(0, 0, s.width, s.height), look);
            renderer.popClipRect();
        }
    }
    // The normal image stands in for a state image that is empty. All of them are drawn into
    // thumbRect(), which takes its size from the normal one.
    WidgetImage* thumb = &thumb_;
    if (!isEnabled() && !thumbDisabled_.empty()) thumb = &thumbDisabled_;
    if (isEnabled() && isHighlighted() && !thumbPressed_.empty()) thumb = &thumbPressed_;
    thumb->draw(renderer, nodeToWorld, thumbRect(), look);
}

}  // namespace eng
