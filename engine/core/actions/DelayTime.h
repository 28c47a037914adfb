#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Waits; the spacer of sequences.
class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float seconds) : ActionInterval(seconds) {}
};

}  // namespace eng
