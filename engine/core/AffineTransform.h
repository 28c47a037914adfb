#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace eng {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// (A * B) applies B first, then A, so parentToWorld * nodeToParent = nodeToWorld.
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Clockwise rotation in degrees, as node rotations are given.
    static AffineTransform rotation(float degrees);

    // Inline: every node's visit composes one, so a call per node shows in the frame.
    constexpr AffineTransform operator*(const AffineTransform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    bool operator==(const AffineTransform&) const = default;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the four transformed corners.
    Rect apply(const Rect& r) const;
    // The inverse; the identity when the transform is singular (a zero scale).
    AffineTransform inverse() const;
};

}  // namespace eng
