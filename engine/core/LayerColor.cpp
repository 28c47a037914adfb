#include "engine/core/LayerColor.h"

namespace eng {

LayerColor::LayerColor() {
    setAnchorPoint(Vec2{0.f, 0.f});
}

LayerColor::LayerColor(Color4B color, float width, float height) : LayerColor() {
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size{width, height});
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size s = getContentSize();
    if (s.isEmpty()) return;
    // A clear layer (a touch catcher) blended or added changes no pixel: the software renderer
    // would still walk every one of them.
    if (getDisplayedOpacity() == 0 && (blend_ == BlendMode::Blend || blend_ == BlendMode::Add)) return;
    renderer.fillRect(Rect(0.f, 0.f, s.width, s.height), nodeToWorld,
                      Color4B(getDisplayedColor(), getDisplayedOpacity()), blend_);
}

}  // namespace eng
