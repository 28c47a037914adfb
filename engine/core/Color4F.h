/*
 * Holds a colour as floats and converts it from and to the byte form of Color4B.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Color4B.h"

namespace eng {

// A colour with alpha, 0..1 per channel.
struct Color4F {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr explicit Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr bool operator==(const Color4F&) const = default;

    Color4B toColor4B() const {
        // Clamping comes first because 1.2 would otherwise scale to 306 and wrap to 50 in a byte;
        // 0.5 gives 127.5, which rounds to 128.
        auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
        return {ch(r), ch(g), ch(b), ch(a)};
    }
};

}  // namespace eng
