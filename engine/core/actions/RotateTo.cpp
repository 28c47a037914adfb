/*
 * Picks the shorter turn at start, then blends along it.
 */
#include "engine/core/actions/RotateTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {

void RotateTo::onStart() {
    from_ = std::fmod(target().getRotation(), 360.f);
    diff_ = std::fmod(to_ - from_, 360.f);
    // From 350 to 10 the difference is -340, which becomes +20.
    if (diff_ > 180.f) diff_ -= 360.f;
    if (diff_ < -180.f) diff_ += 360.f;
}

void RotateTo::update(float t) {
    // That turn runs up to 370, so the end sets the requested 10 itself.
    target().setRotation(t >= 1.f ? to_ : from_ + diff_ * t);
}

}  // namespace eng
