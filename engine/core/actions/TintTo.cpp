/*
 * Blends the three colour channels separately from the colour read at start.
 */
#include "engine/core/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace eng {

namespace {
uint8_t mix(uint8_t a, uint8_t b, float t) {
    // Rounds to the nearest step, and clamps because an overshooting curve may leave 0..255: 100
    // to 200 at 0.25 gives 125.
    return static_cast<uint8_t>(std::clamp(std::lround(a + (static_cast<float>(b) - a) * t), 0L, 255L));
}
}  // namespace

void TintTo::onStart() {
    from_ = target().getColor();
}

void TintTo::update(float t) {
    target().setColor(Color3B{mix(from_.r, to_.r, t), mix(from_.g, to_.g, t), mix(from_.b, to_.b, t)});
}

}  // namespace eng
