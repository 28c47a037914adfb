#pragma once

#include "peer/PeerClock.h"
#include "peer/PeerTimer.h"

namespace peer {

// The rooms' clock on real time: the system clock and a timer thread of its own.
class PeerTimerClock : public PeerClock {
public:
    std::int64_t nowMs() const override;
    void after(int delayMs, std::function<void()> task) override;
    void stop() { timer_.stop(); }

private:
    PeerTimer timer_;
};

}  // namespace peer
