#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {
class Director;
}

namespace journey {

// What a headless run waits for before each frame, so that a run against a server goes the same
// way on any machine however fast its frames are: the pictures asked for (the director's work
// sources), the HTTP requests under way, the stream while it connects, and the replies to the
// stream requests sent so far. A stream request unanswered after kReplyWait of real time no
// longer holds the clock (the server leaves some paths unanswered), nor does HTTP that stays
// busy or a stream that stays unconnected longer than kBusyWait. The server's own delays
// (robots, the end of a round) run on real time, so the virtual clock runs at most kMaxSpeed
// times as fast as real time: a second the server waits is at most kMaxSpeed of the client's.
// Main thread only.
class FramePacer {
public:
    static constexpr std::chrono::milliseconds kReplyWait{500};
    static constexpr std::chrono::milliseconds kBusyWait{3000};
    static constexpr double kMaxSpeed = 20;
    // Posts that arrive closer together than this are one burst.
    static constexpr std::chrono::milliseconds kBurstGap{2};

    explicit FramePacer(eng::Director& director) : director_(director) {}

    // Blocks until the frame that brings the virtual clock to `virtualSeconds` may run.
    void beforeFrame(double virtualSeconds);
    // The paths of the requests that went unanswered, oldest first.
    const std::vector<std::string>& unanswered() const { return unanswered_; }

private:
    using Clock = std::chrono::steady_clock;

    // Until when the frame waits for the stream's replies, if it waits.
    std::optional<Clock::time_point> streamWait(Clock::time_point now);
    std::optional<Clock::time_point> httpWait(Clock::time_point now);
    // Until when a busy spell holds the clock: busy since `since` (reset when not busy).
    static std::optional<Clock::time_point> busyWait(bool busy, std::optional<Clock::time_point>& since,
                                                     Clock::time_point now);

    eng::Director& director_;
    std::map<std::int64_t, Clock::time_point> firstSeen_;
    std::set<std::int64_t> givenUp_;
    std::vector<std::string> unanswered_;
    std::optional<Clock::time_point> httpBusySince_;
    std::optional<Clock::time_point> connectingSince_;
    const Clock::time_point start_ = Clock::now();
};

}  // namespace journey
