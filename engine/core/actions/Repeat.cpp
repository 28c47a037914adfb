/*
 * Turns the progress of the whole repeat into runs of one owned part. Each update first finishes
 * the runs that are due, then moves the current one; done_ counts finished runs and running_ tells
 * whether the part is started and must be stopped.
 */
#include "engine/core/actions/Repeat.h"

#include <cassert>
#include <cmath>

namespace eng {

Repeat::Repeat(std::unique_ptr<FiniteTimeAction> part, unsigned times)
    : ActionInterval(part ? part->getDuration() * static_cast<float>(times) : 0.f),
      part_(std::move(part)),
      times_(times) {
    assert(part_);
}

void Repeat::onStart() {
    done_ = 0;
    running_ = false;
}

void Repeat::onStop() {
    if (running_) part_->stop();
    running_ = false;
}

void Repeat::finishRun() {
    // The final update comes before the stop, so each run ends on its end state even when a long
    // frame skips over it.
    part_->update(1.f);
    part_->stop();
    running_ = false;
    ++done_;
}

void Repeat::update(float t) {
    const double d = part_->getDuration();
    // For a part of 2 s run 3 times, t = 0.6 gives 3.6 s elapsed: one whole run is done and the
    // second stands at 0.8.
    const double elapsed = static_cast<double>(t) * getDuration();
    // Runs completed by now; all of them once the repeat ends (or for instant parts).
    const double whole = (t >= 1.f || d <= kTimeEpsilon) ? times_ : std::floor(elapsed / d + kTimeEpsilon);
    const unsigned target_runs = static_cast<unsigned>(std::min<double>(whole, times_));
    while (done_ < target_runs) {
        if (!running_) {
            part_->startWithTarget(target());
            running_ = true;
        }
        finishRun();
    }
    // Also keeps instant parts away from the division by d below, since all their runs are done by
    // now.
    if (done_ >= times_) return;
    if (!running_) {
        part_->startWithTarget(target());
        running_ = true;
    }
    part_->update(static_cast<float>((elapsed - done_ * d) / d));
}

}  // namespace eng
