#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A local calendar date and time; wday counts from 1 = Sunday, as the platform's local-time
// conversion gives it.
struct DateTable {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;
    int wday = 1;
    int yday = 1;
    bool isdst = false;
};

namespace eng {
class Director;
}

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
    // 9999-12-31 23:59:59 UTC: server times are held between 0 and this.
    static constexpr int64_t MAX_SERVER_TIME = 253402300799;

    // Makes the director's clock (the core start does). Setting the time or the device clock
    // needs a director (std::logic_error without one); reading without one reads the device.
    static void createClock(eng::Director& director);

    // Takes the timestamp of a server message (seconds or milliseconds); raises CORE_NEXT_DAY
    // when its local date differs from the last one seen (never for the first timestamp).
    static void setServerTime(int64_t timestamp);
    static int64_t getServerTime();
    // A value above 9999999999 is milliseconds and is floored to seconds; the result is
    // clamped to 0 .. MAX_SERVER_TIME.
    static int64_t fixToSecondTime(int64_t timestamp);

    static std::string getServerTimeFormat(std::optional<int64_t> t = std::nullopt);
    static std::string formatLastTimeFromServer();
    static DateTable getServerTimeObj(std::optional<int64_t> t = std::nullopt);

    // "y-m-d h:m:s" as a date table: the current device time with those six fields replaced.
    // Any other text gives the date table of the last server time.
    static DateTable changeToTimeObj(std::string_view text);
    // The same reading, but nothing for any other text.
    static std::optional<DateTable> parseTimeObj(std::string_view text);
    static std::optional<int64_t> parseUnix(std::string_view text);
    static int64_t changeToUnix(std::string_view text);
    static int64_t getDayStartUnixTime(int year, int month, int day);
    static int64_t getDayLastUnixTime(int year, int month, int day);
    static int64_t getDayStartTimestamp(int64_t t);
    static int64_t getDayEndTimestamp(int64_t t);
    static double getOffsetByTwoDate(int y1, int m1, int d1, int y2, int m2, int d2);
    static int getMonthDay(int year, int month);
    static bool isLeapYear(int year);
    // 0 = Sunday to 6 = Saturday.
    static int getMonthFirstWeek(int year, int month);
    static std::vector<int> getMonthWeeks(int year, int month);

    // Inclusive intervals; texts without three parts give false. t and now default to the
    // server time.
    static bool isInDateByDateStr(std::string_view from, std::string_view to, std::optional<int64_t> t = std::nullopt);
    static bool isInTimeByTimeStr(std::string_view from, std::string_view to, std::optional<int64_t> t = std::nullopt);
    static bool isInDaysByTimestamp(int64_t t, int64_t days, std::optional<int64_t> now = std::nullopt);
    static bool isOverDaysByTimestamp(int64_t t, int64_t days, std::optional<int64_t> now = std::nullopt);
    // start <= server time < end, both in seconds or milliseconds; false unless both are given.
    static bool isEffectiveTime(std::optional<int64_t> start, std::optional<int64_t> end);

    static int64_t timeOffsetToDay(int64_t seconds);
    static std::string offsetTimeFormat(int64_t seconds, bool withDays);
    // Countdown from the server time to t (seconds or milliseconds); nothing once t is past.
    static std::optional<std::string> getCurToOffsetDist(int64_t t);
    // "今天 ", "明天 " or "后天 " and the time of day, else month-day and time.
    static std::string getFormatDate(int64_t t);

    // The device clock in epoch seconds; replaceable so tests can pin it.
    using DeviceClock = std::function<int64_t()>;
    static void setDeviceClock(DeviceClock clock);
    static int64_t deviceTime();
};
