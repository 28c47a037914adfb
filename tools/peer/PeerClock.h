#pragma once

#include <cstdint>
#include <functional>

namespace peer {

// Time as the rooms see it: the server clock in milliseconds and tasks run after a delay. The
// server runs it on real time; tests step it by hand.
class PeerClock {
public:
    virtual ~PeerClock() = default;
    virtual std::int64_t nowMs() const = 0;
    virtual void after(int delayMs, std::function<void()> task) = 0;
};

}  // namespace peer
