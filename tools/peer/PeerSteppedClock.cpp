/*
 * Keeps timers sorted by due time and runs them, on the thread that calls advanceTo, as the time
 * moves past them.
 */
#include "peer/PeerSteppedClock.h"

#include <algorithm>
#include <utility>

namespace peer {

void PeerSteppedClock::after(int delayMs, std::function<void()> task) {
    std::lock_guard lock(mutex_);
    // A negative delay counts as zero, and timers with equal times run in the order they were set.
    timers_.emplace(now_ + std::max(delayMs, 0), std::move(task));
}

void PeerSteppedClock::advanceTo(std::int64_t ms) {
    for (;;) {
        std::function<void()> task;
        {
            // A timer runs outside the lock: it may set the next one.
            std::lock_guard lock(mutex_);
            if (timers_.empty() || timers_.begin()->first > ms) break;
            auto first = timers_.begin();
            now_ = std::max<std::int64_t>(now_, first->first);
            task = std::move(first->second);
            timers_.erase(first);
        }
        task();
    }
    now_ = std::max<std::int64_t>(now_, ms);
}

}  // namespace peer
