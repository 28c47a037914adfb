#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "peer/PeerClock.h"

namespace peer {

// The rooms' clock for a driver that steps its own time (a test on virtual time): it stands
// still until moved on, and a timer runs on the thread that moves the time past it. The time
// may be read and timers set from any thread, as the server's request threads do.
class PeerSteppedClock : public PeerClock {
public:
    static constexpr std::int64_t kStartMs = 1'700'000'000'000;

    explicit PeerSteppedClock(std::int64_t startMs = kStartMs) : now_(startMs) {}

    std::int64_t nowMs() const override { return now_; }
    void after(int delayMs, std::function<void()> task) override;
    // Moves the time on to `ms` (never back), running every timer due by then in the order of
    // their times, each at its own time; a timer one of them sets runs too when it is due.
    void advanceTo(std::int64_t ms);

private:
    std::atomic<std::int64_t> now_;
    std::mutex mutex_;
    std::multimap<std::int64_t, std::function<void()>> timers_;
};

}  // namespace peer
