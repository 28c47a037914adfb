/*
 * Blends the position in a straight line from the point read at start to the destination.
 */
#include "engine/core/actions/MoveTo.h"

#include "engine/core/Node.h"

namespace eng {

void MoveTo::onStart() {
    from_ = target().getPosition();
}

void MoveTo::update(float t) {
    target().setPosition(from_ + (to_ - from_) * t);
}

}  // namespace eng
