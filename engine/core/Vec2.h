/*
 * Two-float vector arithmetic, where the operators return new values and only += and -= change the
 * object; the length functions alone need a run-time square root.
 */
#pragma once

#include <cmath>

namespace eng {

// A point or a direction in points. Plain value type.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Division has no zero check: a zero divisor gives infinity or NaN in the components.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    // Exact comparison without tolerance: -0 counts as zero, but a leftover of 1e-7 does not.
    constexpr bool isZero() const { return x == 0.f && y == 0.f; }
};

}  // namespace eng
