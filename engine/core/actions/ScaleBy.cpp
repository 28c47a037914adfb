/*
 * Blends each axis from its start scale to that scale times its factor: 2 with factor 3 passes 4
 * halfway and ends at 6.
 */
#include "engine/core/actions/ScaleBy.h"

#include "engine/core/Node.h"

namespace eng {

void ScaleBy::onStart() {
    fromX_ = target().getScaleX();
    fromY_ = target().getScaleY();
}

void ScaleBy::update(float t) {
    target().setScale(fromX_ + (fromX_ * byX_ - fromX_) * t, fromY_ + (fromY_ * byY_ - fromY_) * t);
}

}  // namespace eng
