/*
 * Reads wall-clock milliseconds since the epoch, but delays run on the timer's steady clock, so
 * system time changes don't shift them.
 */
#include "peer/PeerTimerClock.h"

#include <chrono>

namespace peer {

std::int64_t PeerTimerClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void PeerTimerClock::after(int delayMs, std::function<void()> task) {
    timer_.after(std::chrono::milliseconds(delayMs), std::move(task));
}

}  // namespace peer
