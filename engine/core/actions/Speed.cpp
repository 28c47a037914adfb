/*
 * Scales the frame time handed to an owned inner action, which alone decides when it is done: at
 * speed 2 a 0.1 s frame counts as 0.2 s.
 */
#include "engine/core/actions/Speed.h"

#include <cassert>

namespace eng {

Speed::Speed(std::unique_ptr<Action> inner, float speed) : inner_(std::move(inner)), speed_(speed) {
    assert(inner_);
}

void Speed::onStart() {
    inner_->startWithTarget(target());
}

void Speed::onStop() {
    inner_->stop();
}

void Speed::step(float dt) {
    inner_->step(dt * speed_);
}

bool Speed::isDone() const {
    return inner_->isDone();
}

}  // namespace eng
