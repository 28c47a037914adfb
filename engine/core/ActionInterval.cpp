#include "engine/core/ActionInterval.h"

#include <algorithm>

namespace eng {

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    stepped_ = true;
    const double d = getDuration();
    // Zero duration is done on its first step, which avoids dividing by zero.
    const float t = isDone() ? 1.f : static_cast<float>(std::clamp(elapsed_ / d, 0.0, 1.0));
    update(t);
}

}  // namespace eng
