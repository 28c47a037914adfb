/*
 * Draws a background and, while selected, a mark on top of it, each with an optional variant for
 * the disabled state. The background alone offers its size to the widget; the mark images never
 * affect it.
 */
#include "engine/ui/CheckButton.h"

namespace eng {

CheckButton::CheckButton() {
    setTouchEnabled(true);
}

void CheckButton::loadTextures(Director& director, const std::string& background, const std::string& cross,
                               TextureResType type) {
    loadTextureBackground(director, background, type);
    loadTextureFrontCross(director, cross, type);
}

void CheckButton::loadTextureBackground(Director& director, const std::string& name, TextureResType type) {
    background_.load(director, name, type);
    // Runs after the load, so that the size offered is that of the new image.
    onAdaptSizeChanged();
}

void CheckButton::loadTextureFrontCross(Director& director, const std::string& name, TextureResType type) {
    cross_.load(director, name, type);
}

void CheckButton::loadTextureBackgroundDisabled(Director& director, const std::string& name, TextureResType type) {
    backgroundDisabled_.load(director, name, type);
}

void CheckButton::loadTextureFrontCrossDisabled(Director& director, const std::string& name, TextureResType type) {
    crossDisabled_.load(director, name, type);
}

void CheckButton::onAdaptSizeChanged() {
    adoptImageSize(background_.size());
}

void CheckButton::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size s = getContentSize();
    const Rect area(0, 0, s.width, s.height);
    const bool off = !isEnabled();
    // Background and mark share one look, so both change together with the widget's state.
    const WidgetImage::Look look = WidgetImage::lookOf(*this);
    (off && !backgroundDisabled_.empty() ? backgroundDisabled_ : background_).draw(renderer, nodeToWorld, area, look);
    if (!selected_) return;
    // Each disabled image falls back on its own: a disabled background can appear with the
    // ordinary mark.
    WidgetImage& mark = off && !crossDisabled_.empty() ? crossDisabled_ : cross_;
    // The mark keeps its own size, centred on the background.
    const Size m = mark.size();
    // On a background 40 wide, a mark of 24 starts at 8. A mark of 60 starts at -10 and so sticks
    // out by 10 on both sides.
    mark.draw(renderer, nodeToWorld, Rect((s.width - m.width) / 2, (s.height - m.height) / 2, m.width, m.height), look);
}

}  // namespace eng
