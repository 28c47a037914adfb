#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Turns to an angle in degrees (clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    RotateTo(float duration, float degrees) : ActionInterval(duration), to_(degrees) {}
    void update(float t) override;

protected:
    void onStart() override;

private:
    float to_;
    float from_ = 0.f;
    float diff_ = 0.f;
};

}  // namespace eng
