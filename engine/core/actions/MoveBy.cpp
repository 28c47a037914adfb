/*
 * Sets the position from the stored start plus a share of the delta, so rounding does not build up
 * over frames.
 */
#include "engine/core/actions/MoveBy.h"

#include "engine/core/Node.h"

namespace eng {

void MoveBy::onStart() {
    from_ = target().getPosition();
}

void MoveBy::update(float t) {
    target().setPosition(from_ + delta_ * t);
}

}  // namespace eng
