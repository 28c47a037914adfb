#pragma once

#include <cstdint>
#include <string>

// The dates the match screens show: "%04d-%02d-%02d" of a server time (seconds or milliseconds),
// and two of them joined by "~".
struct MatchDates {
    static std::string day(int64_t serverTime);
    static std::string range(int64_t start, int64_t end);
    // Today by the device's own clock, for what the player saw on this phone.
    static std::string localToday();
};
