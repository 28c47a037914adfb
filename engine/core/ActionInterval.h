#pragma once

#include "engine/core/FiniteTimeAction.h"

namespace eng {

// An action spread over its duration: every step adds dt to the elapsed time (the first
// step too, so an action run now is at t = dt/duration after one frame of dt) and calls
// update with the progress; the last step gives exactly 1.
class ActionInterval : public FiniteTimeAction {
public:
    void step(float dt) final;
    // Final, so that steps and repeats ask it without a virtual call.
    bool isDone() const final { return stepped_ && elapsed_ >= getDuration() - kTimeEpsilon; }
    double getElapsed() const { return elapsed_; }

    // Slack for summing float frame steps: a 1 s action ends after 60 steps of 1/60 s.
    static constexpr double kTimeEpsilon = 1e-6;

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    void resetProgress() final {
        elapsed_ = 0;
        stepped_ = false;
    }

private:
    double elapsed_ = 0;
    bool stepped_ = false;
};

}  // namespace eng
