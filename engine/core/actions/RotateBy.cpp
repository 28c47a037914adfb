/*
 * Sets the rotation from the start angle plus a share of the turn, so turns beyond 360 degrees are
 * kept.
 */
#include "engine/core/actions/RotateBy.h"

#include "engine/core/Node.h"

namespace eng {

void RotateBy::onStart() {
    from_ = target().getRotation();
}

void RotateBy::update(float t) {
    target().setRotation(from_ + by_ * t);
}

}  // namespace eng
