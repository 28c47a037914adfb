/*
 * Blends opacity from the value read at start towards the target value.
 */
#include "engine/core/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace eng {

void FadeTo::onStart() {
    from_ = target().getOpacity();
}

void FadeTo::update(float t) {
    const float v = from_ + (static_cast<float>(to_) - from_) * t;
    // An overshooting curve can push v to 261, which would wrap to 5 without the clamp.
    target().setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
}

}  // namespace eng
