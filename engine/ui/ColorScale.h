#pragma once
// Vertex colours of nodes that tint per element (particles, skeleton slots).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

// A 0..1 channel times a 0..255 node channel.
inline std::uint8_t scaleChannel(float unit, std::uint8_t scale) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.f, 1.f) * static_cast<float>(scale)));
}

}  // namespace eng
