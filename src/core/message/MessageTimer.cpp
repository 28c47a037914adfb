/*
 * Turns plain callbacks into scheduler timers that drop the tick's time argument and run the
 * callback through tryCall. When there is no director, the callback is discarded and the caller
 * gets an empty handle, so code relying on it never runs.
 */
#include "core/message/MessageTimer.h"

#include "core/Global.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

eng::Scheduler* scheduler() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) printLog("grpcclient", "no director: timer not scheduled");
    return director ? &director->getScheduler() : nullptr;
}

}  // namespace

eng::TimerHandle MessageTimer::once(float delay, std::function<void()> fn) {
    eng::Scheduler* s = scheduler();
    if (!s) return {};
    return s->scheduleOnce([fn = std::move(fn)](float) { tryCall(fn); }, delay);
}

eng::TimerHandle MessageTimer::every(float interval, std::function<void()> fn) {
    eng::Scheduler* s = scheduler();
    if (!s) return {};
    return s->schedule([fn = std::move(fn)](float) { tryCall(fn); }, interval);
}
