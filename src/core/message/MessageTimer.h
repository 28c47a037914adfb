#pragma once

#include <functional>

#include "engine/core/TimerHandle.h"

// The stream's timers, as schedules of the running director's scheduler, so they follow
// the engine's clock (and tests step them). Without a director nothing is scheduled.
class MessageTimer {
public:
    static eng::TimerHandle once(float delay, std::function<void()> fn);
    // First fires one interval after the call.
    static eng::TimerHandle every(float interval, std::function<void()> fn);
};
