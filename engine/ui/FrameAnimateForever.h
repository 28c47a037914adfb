#pragma once

#include "engine/core/Action.h"
#include "engine/ui/FrameAnimation.h"

namespace eng {

// The frames over and over, after a delay that runs once.
class FrameAnimateForever : public Action {
public:
    FrameAnimateForever(FrameAnimation animation, float delay);
    void step(float dt) override;
    bool isDone() const override { return false; }

protected:
    void onStart() override { elapsed_ = 0; }

private:
    FrameAnimation animation_;
    float delay_;
    double elapsed_ = 0;
};

}  // namespace eng
