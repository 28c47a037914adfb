#pragma once

#include <algorithm>

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace eng {

// An axis-aligned rectangle: origin is the lower-left corner (y grows upwards).
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

    // Edges count as inside, as touch tests expect.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The overlap of both rectangles; empty (zero size) when they do not overlap.
    constexpr Rect intersection(const Rect& r) const {
        float x0 = std::max(getMinX(), r.getMinX());
        float y0 = std::max(getMinY(), r.getMinY());
        float x1 = std::min(getMaxX(), r.getMaxX());
        float y1 = std::min(getMaxY(), r.getMaxY());
        if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0.f, 0.f);
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    // The smallest rectangle holding both.
    constexpr Rect unionWithRect(const Rect& r) const {
        float x0 = std::min(getMinX(), r.getMinX());
        float y0 = std::min(getMinY(), r.getMinY());
        float x1 = std::max(getMaxX(), r.getMaxX());
        float y1 = std::max(getMaxY(), r.getMaxY());
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
};

}  // namespace eng
