/*
 * Blends each axis on its own from the scale read at start to its target scale.
 */
#include "engine/core/actions/ScaleTo.h"

#include "engine/core/Node.h"

namespace eng {

void ScaleTo::onStart() {
    fromX_ = target().getScaleX();
    fromY_ = target().getScaleY();
}

void ScaleTo::update(float t) {
    target().setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
}

}  // namespace eng
