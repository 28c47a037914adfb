/*
 * Forwards start, stop and progress to an owned inner action, bending the progress through
 * applyEase on the way.
 */
#include "engine/core/actions/EaseAction.h"

#include <cassert>

namespace eng {

EaseAction::EaseAction(std::unique_ptr<ActionInterval> inner, Ease ease, float period)
    : ActionInterval(inner ? inner->getDuration() : 0.f), inner_(std::move(inner)), ease_(ease), period_(period) {
    assert(inner_);
}

void EaseAction::onStart() {
    inner_->startWithTarget(target());
}

void EaseAction::onStop() {
    inner_->stop();
}

void EaseAction::update(float t) {
    // The last update passes exactly 1, so the inner action lands on its end state without curve
    // rounding.
    inner_->update(t >= 1.f ? 1.f : applyEase(ease_, t, period_));
}

}  // namespace eng
