#pragma once

#include "engine/core/Color4B.h"

// The price colours of the sign-up screens: the normal gold for a fee the player can pay, red
// for one the player cannot.
namespace TimerFeeColours {
inline constexpr eng::Color4B FIT{200, 147, 35, 255};
inline constexpr eng::Color4B SHORT{255, 0, 0, 255};
inline constexpr eng::Color4B of(bool fit) {
    return fit ? FIT : SHORT;
}
}  // namespace TimerFeeColours
