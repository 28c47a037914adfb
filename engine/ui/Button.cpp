/*
 * Holds three images and picks one for each frame from the enabled and highlighted state, so a
 * change of state needs no reload. Loads and nine-slice setters both end in applyScale9, which
 * lets them be called in either order. Only the normal image takes part in sizing.
 */
#include "engine/ui/Button.h"

namespace eng {

Button::Button() {
    setTouchEnabled(true);
}

Button::Button(Director& director, const std::string& normal, const std::string& pressed, const std::string& disabled,
               TextureResType type)
    : Button() {
    loadTextures(director, normal, pressed, disabled, type);
}

void Button::loadTextures(Director& director, const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    loadTextureNormal(director, normal, type);
    loadTexturePressed(director, pressed, type);
    loadTextureDisabled(director, disabled, type);
}

void Button::loadTextureNormal(Director& director, const std::string& name, TextureResType type) {
    normal_.load(director, name, type);
    applyScale9(normal_);
    // Offers the new image's size to the button; the pressed and disabled images never do, so a
    // change of state does not resize it.
    onAdaptSizeChanged();
}

void Button::loadTexturePressed(Director& director, const std::string& name, TextureResType type) {
    pressed_.load(director, name, type);
    applyScale9(pressed_);
}

void Button::loadTextureDisabled(Director& director, const std::string& name, TextureResType type) {
    disabled_.load(director, name, type);
    applyScale9(disabled_);
}

void Button::onAdaptSizeChanged() {
    adoptImageSize(normal_.size());
}

void Button::setScale9Enabled(bool on) {
    scale9_ = on;
    for (WidgetImage* image : {&normal_, &pressed_, &disabled_}) applyScale9(*image);
}

void Button::setCapInsets(Rect insets) {
    insets_ = insets;
    for (WidgetImage* image : {&normal_, &pressed_, &disabled_}) applyScale9(*image);
}

// Disabled outranks highlighted, and a missing image falls back to the normal one.
Button::Shown Button::shownImage() const {
    if (!isEnabled()) return disabled_.empty() ? Shown::NORMAL : Shown::DISABLED;
    if (isHighlighted() && !pressed_.empty()) return Shown::PRESSED;
    return Shown::NORMAL;
}

// With the default zoom scale of 0.1 a pressed button is drawn at 1.1 times its size.
float Button::shownZoom() const {
    return isEnabled() && isHighlighted() && pressedAction_ ? 1 + zoomScale_ : 1;
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size s = getContentSize();
    WidgetImage* image = &normal_;
    if (shownImage() == Shown::PRESSED) image = &pressed_;
    if (shownImage() == Shown::DISABLED) image = &disabled_;
    WidgetImage::Look look = WidgetImage::lookOf(*this, shownZoom());
    if (isEnabled() && isHighlighted()) {
        // Scales a channel by tint / 255: 200 with a tint of 128 gives 100, and 255 leaves it as
        // it is. The product is computed as int, so it does not overflow eight bits.
        const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
        look.color = {times(look.color.r, pressedTint_.r), times(look.color.g, pressedTint_.g),
                      times(look.color.b, pressedTint_.b)};
    }
    // The image fills the button's content size, whatever its own size is.
    image->draw(renderer, nodeToWorld, Rect(0, 0, s.width, s.height), look);
}

}  // namespace eng
