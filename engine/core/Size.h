#pragma once

namespace eng {

// A width and a height in points (or pixels where a call says so).
struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool isEmpty() const { return width <= 0.f || height <= 0.f; }
};

}  // namespace eng
