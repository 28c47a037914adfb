#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Turns by an angle in degrees (clockwise) from where the node is at the start.
class RotateBy : public ActionInterval {
public:
    RotateBy(float duration, float degrees) : ActionInterval(duration), by_(degrees) {}
    void update(float t) override;

protected:
    void onStart() override;

private:
    float by_;
    float from_ = 0.f;
};

}  // namespace eng
