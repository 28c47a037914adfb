#pragma once

#include "engine/core/FiniteTimeAction.h"

namespace eng {

// An action of no duration: its first step calls update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) final;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0.f) {}
    void resetProgress() final { done_ = false; }

private:
    bool done_ = false;
};

}  // namespace eng
