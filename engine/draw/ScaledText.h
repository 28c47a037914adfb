#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color4B.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/draw/PrescaledTexture.h"

// What plain and rich labels share when they paint their text at the size it covers.
namespace eng::scaled_text {

// The node's displayed colour and opacity, folded into the painted pixels.
inline Color4B tintOf(const Node& node) {
    const Color3B c = node.getDisplayedColor();
    return {c.r, c.g, c.b, node.getDisplayedOpacity()};
}

inline Color4B tinted(Color4B c, Color4B tint) {
    auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), times(c.a, tint.a)};
}

// The scale to paint at, for upright text scaled alike on both axes where resized copies are
// wanted; none for stretched or turned text, which keeps its resized picture. `ownScale` is the
// scale the text's own picture is laid out at.
inline std::optional<float> paintScale(const Renderer& renderer, const AffineTransform& nodeToWorld,
                                       float pixelsPerPoint, float ownScale = 1.f) {
    if (PrescaledTexture::quarterTurns(nodeToWorld) != 0 ||
        !PrescaledTexture::wanted(renderer.getSdlRenderer(), nodeToWorld)) {
        return std::nullopt;
    }
    const float kx = nodeToWorld.a * pixelsPerPoint / ownScale, ky = nodeToWorld.d * pixelsPerPoint / ownScale;
    constexpr float kAlike = 0.02f;
    if (std::fabs(kx - ky) > kAlike * ky) return std::nullopt;
    return ky;
}

}  // namespace eng::scaled_text
