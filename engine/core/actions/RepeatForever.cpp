#include "engine/core/actions/RepeatForever.h"

#include <cassert>

namespace eng {

RepeatForever::RepeatForever(std::unique_ptr<ActionInterval> part) : part_(std::move(part)) {
    assert(part_);
}

void RepeatForever::onStart() {
    part_->startWithTarget(target());
}

void RepeatForever::onStop() {
    part_->stop();
}

void RepeatForever::step(float dt) {
    part_->step(dt);
    // A part of no duration runs once per frame; a longer one may finish several times in a
    // long frame, each run taking the time the one before left.
    while (part_->isDone()) {
        const double over = part_->getElapsed() - part_->getDuration();
        part_->stop();
        part_->startWithTarget(target());
        if (part_->getDuration() <= ActionInterval::kTimeEpsilon || over <= ActionInterval::kTimeEpsilon) break;
        part_->step(static_cast<float>(over));
    }
}

}  // namespace eng
