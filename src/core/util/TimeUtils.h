#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The application's idea of the server's clock (device clock plus the offset learned from
// server timestamps) and the shared date functions. Epoch values are seconds; calendar
// fields are those of the local time zone. Main thread only.
class TimeUtils {
public:
    static constexpr int64_t YEAR_SEC = 31104000;
    static constexpr int64_t MONTH_SEC = 2592000;
    static constexpr int64_t DAY_SEC = 86400;
    static constexpr int64_t HOUR_SEC = 3600;
    static constexpr int64_t MIN_SEC = 60;

    // Takes the timestamp of a server message (seconds or milliseconds); raises CORE_NEXT_DAY
    // when its local date differs from the last one seen (never for the first timestamp).
    static void setServerTime(int64_t timestamp);
    static int64_t getServerTime();
    // A value above 9999999999 is milliseconds and is floored to seconds.
    static int64_t fixToSecondTime(int64_t timestamp);

    // The device clock in epoch seconds; replaceable so tests can pin it.
    using DeviceClock = std::function<int64_t()>;
    static void setDeviceClock(DeviceClock clock);
    static int64_t deviceTime();
};
