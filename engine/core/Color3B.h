/*
 * Holds a plain three-byte colour that starts out white and can be built and compared at compile
 * time; Color4B pairs it with an alpha.
 */
#pragma once

#include <cstdint>

namespace eng {

// An opaque colour, 0..255 per channel.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

}  // namespace eng
