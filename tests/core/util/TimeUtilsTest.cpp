/*
 * Checks the server clock, calendar helpers, interval tests and time formats against one fixed
 * noon in Shanghai. The fixture replaces the device clock with a variable, so time moves only when
 * a test moves it. The server time is kept as a difference to that clock and is process-wide, so a
 * test that depends on it sets it first. The listener for CORE_NEXT_DAY counts date changes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/util/TimeUtils.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

// 2024-03-10 12:00:00 in Asia/Shanghai (UTC+8, no daylight saving).
constexpr int64_t kNoon = 1710043200;

class TimeUtilsTest : public eng::test::HeadlessDirectorTest {
protected:
    void SetUp() override {
        // The expected texts and day boundaries are local times, so the zone is fixed. tzset makes
        // the C library take up the new value.
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
        // The clock reads the member at each call, so assigning to device is enough to move time.
        TimeUtils::setDeviceClock([this] { return device; });
        EventUtils::registeEventListener("TimeUtilsTest", CORE_NEXT_DAY, [this](Json&) { ++nextDays; });
    }
    // The installed clock holds a pointer to this fixture and has to go before the fixture does.
    void TearDown() override { TimeUtils::setDeviceClock(nullptr); }
    int64_t device = kNoon;
    int nextDays = 0;
};

TEST_F(TimeUtilsTest, FixToSecondTime) {
    // Values up to 9999999999 are seconds, and from 10000000000 on they are milliseconds and
    // divided by 1000.
    EXPECT_EQ(TimeUtils::fixToSecondTime(9999999999LL), 9999999999LL);
    EXPECT_EQ(TimeUtils::fixToSecondTime(10000000000LL), 10000000);
    // The division drops the 999 ms instead of rounding up.
    EXPECT_EQ(TimeUtils::fixToSecondTime(kNoon * 1000 + 999), kNoon);
    EXPECT_EQ(TimeUtils::fixToSecondTime(kNoon), kNoon);
}

// Timestamps no clock can hold, from a broken or hostile server: held in range, never overflowing.
TEST_F(TimeUtilsTest, ServerTimesOutOfRangeAreClamped) {
    EXPECT_EQ(TimeUtils::fixToSecondTime(INT64_MIN), 0);
    EXPECT_EQ(TimeUtils::fixToSecondTime(-1), 0);
    EXPECT_EQ(TimeUtils::fixToSecondTime(INT64_MAX), TimeUtils::MAX_SERVER_TIME);
    // Day counts are limited as well: INT64_MAX days times 86400 would not fit in 64 bits.
    EXPECT_FALSE(TimeUtils::isInDaysByTimestamp(kNoon, INT64_MIN, kNoon - 1));
    EXPECT_TRUE(TimeUtils::isOverDaysByTimestamp(kNoon, INT64_MAX, kNoon));
    EXPECT_FALSE(TimeUtils::getServerTimeFormat(INT64_MIN).empty());
    EXPECT_TRUE(TimeUtils::getCurToOffsetDist(INT64_MAX).has_value());
}

// One test walks the process-wide server clock through its whole story, since its first
// timestamp can be seen only once per run.
TEST_F(TimeUtilsTest, ServerClockOffsetAndNextDay) {
    // The tests above do not set the server time. By default googletest runs tests in the order
    // they are defined, so within this file the clock is still untouched here.
    EXPECT_EQ(TimeUtils::getServerTime(), kNoon);  // before any timestamp: the device clock

    TimeUtils::setServerTime((kNoon + 100) * 1000);  // milliseconds
    EXPECT_EQ(TimeUtils::getServerTime(), kNoon + 100);
    EXPECT_EQ(nextDays, 0) << "the first timestamp only records the date";
    // Only the device clock moves. The difference of 100 seconds is kept, so the server time
    // follows to 150.
    device += 50;
    EXPECT_EQ(TimeUtils::getServerTime(), kNoon + 150);

    TimeUtils::setServerTime(kNoon + 11 * 3600);  // 23:00 the same day, in seconds
    EXPECT_EQ(nextDays, 0);
    TimeUtils::setServerTime(kNoon + 12 * 3600);  // 00:00 the next local day
    EXPECT_EQ(nextDays, 1);
    TimeUtils::setServerTime(kNoon + 13 * 3600);
    EXPECT_EQ(nextDays, 1);
    // Any change of local date raises the event, whichever way the clock goes.
    TimeUtils::setServerTime(kNoon);  // back to the earlier date counts too
    EXPECT_EQ(nextDays, 2);
    EXPECT_EQ(TimeUtils::formatLastTimeFromServer(), "2024-03-10 12:00:00");
}

TEST_F(TimeUtilsTest, DatesAndCalendar) {
    EXPECT_EQ(TimeUtils::getServerTimeFormat(kNoon * 1000), "2024-03-10 12:00:00");
    const DateTable d = TimeUtils::getServerTimeObj(kNoon);
    // Weekdays here start at 1 for Sunday, where the C library has 0.
    EXPECT_EQ(d.wday, 1);  // a Sunday
    // Also counted from 1: 31 + 29 + 10 = 70 in a leap year.
    EXPECT_EQ(d.yday, 70);
    EXPECT_EQ(TimeUtils::changeToUnix("2024-03-10 12:00:00"), kNoon);
    // The server clock is put at 11:00 so that the fallback can be told apart from the 12:00
    // written in the malformed texts.
    TimeUtils::setServerTime(kNoon - 3600);
    for (const char* malformed : {"2024-3-10  12:00:00", "2024-03-10", "", "2024-03-10 12:00", "2024-03-xx 12:00:00"})
        EXPECT_EQ(TimeUtils::changeToTimeObj(malformed).hour, 11) << malformed;  // the last server time
    EXPECT_EQ(TimeUtils::getDayStartUnixTime(2024, 3, 10), kNoon - 12 * 3600);
    // The last second of the day, 23:59:59, not the following midnight.
    EXPECT_EQ(TimeUtils::getDayEndTimestamp(kNoon), kNoon + 12 * 3600 - 1);
    // 2024 has a 29 February, so 1 March is two days after the 28th.
    EXPECT_DOUBLE_EQ(TimeUtils::getOffsetByTwoDate(2024, 2, 28, 2024, 3, 1), 2.0);
    // 2000 is a leap year because 400 divides it. 1900 is not, as 100 divides it and 400 does not.
    EXPECT_EQ(TimeUtils::getMonthDay(2000, 2), 29);
    EXPECT_EQ(TimeUtils::getMonthDay(1900, 2), 28);
    EXPECT_EQ(TimeUtils::getMonthDay(2024, 2), 29);
    EXPECT_EQ(TimeUtils::getMonthDay(2023, 2), 28);
    // Unlike wday, Sunday is 0 here, so Friday is 5.
    EXPECT_EQ(TimeUtils::getMonthFirstWeek(2024, 3), 5);  // a Friday
    const auto weeks = TimeUtils::getMonthWeeks(2024, 3);
    ASSERT_EQ(weeks.size(), 31u);
    // The index is the day less one, so these are 3 and 31 March, both Sundays.
    EXPECT_EQ(weeks[2], 0);
    EXPECT_EQ(weeks[30], 0);
}

TEST_F(TimeUtilsTest, IntervalTests) {
    // Both dates belong to the interval in full, from midnight of the first to 23:59:59 of the
    // last.
    EXPECT_TRUE(TimeUtils::isInDateByDateStr("2024-03-10", "2024-03-10", kNoon - 12 * 3600));
    EXPECT_TRUE(TimeUtils::isInDateByDateStr("2024-03-01", "2024-03-10", kNoon + 12 * 3600 - 1));
    EXPECT_FALSE(TimeUtils::isInDateByDateStr("2024-03-01", "2024-03-10", kNoon + 12 * 3600));
    EXPECT_FALSE(TimeUtils::isInDateByDateStr("2024-03", "2024-03-10", kNoon));
    // Texts with only a time carry no date, so the server clock is set to the same day as the
    // times passed in.
    TimeUtils::setServerTime(kNoon);
    // The end counts: exactly 12:00:00 is still inside.
    EXPECT_TRUE(TimeUtils::isInTimeByTimeStr("11:00:00", "12:00:00", kNoon));
    EXPECT_FALSE(TimeUtils::isInTimeByTimeStr("12:00:01", "13:00:00", kNoon));
    EXPECT_FALSE(TimeUtils::isInTimeByTimeStr("12:00", "13:00:00", kNoon));
    // Exactly 86400 seconds later is still within one day, while one second earlier than the base
    // is outside.
    EXPECT_TRUE(TimeUtils::isInDaysByTimestamp(kNoon + 86400, 1, kNoon));
    EXPECT_FALSE(TimeUtils::isInDaysByTimestamp(kNoon - 1, 1, kNoon));
    EXPECT_TRUE(TimeUtils::isOverDaysByTimestamp(kNoon - 999999, 1, kNoon));
    // The server time is kNoon. The start is included and the end is not, so the range that ends
    // at kNoon fails further down.
    EXPECT_TRUE(TimeUtils::isEffectiveTime(kNoon, kNoon + 1));
    EXPECT_TRUE(TimeUtils::isEffectiveTime(kNoon * 1000, (kNoon + 1) * 1000));
    EXPECT_FALSE(TimeUtils::isEffectiveTime(kNoon - 1, kNoon));
    EXPECT_FALSE(TimeUtils::isEffectiveTime(std::nullopt, kNoon + 1));
}

TEST_F(TimeUtilsTest, DurationsAndCountdowns) {
    const int64_t dhms = 86400 + 3600 + 60 + 1;
    // With true, whole days are split off, but only if there are any. With false, the hours run on
    // past 24 and may take three digits.
    EXPECT_EQ(TimeUtils::offsetTimeFormat(dhms, true), "1天01:01:01");
    EXPECT_EQ(TimeUtils::offsetTimeFormat(dhms, false), "25:01:01");
    EXPECT_EQ(TimeUtils::offsetTimeFormat(3661, true), "01:01:01");
    EXPECT_EQ(TimeUtils::offsetTimeFormat(100 * 3600, false), "100:00:00");
    // One second over a day already counts as two.
    EXPECT_EQ(TimeUtils::timeOffsetToDay(86401), 2);
    EXPECT_EQ(TimeUtils::timeOffsetToDay(86400), 1);

    TimeUtils::setServerTime(kNoon);
    EXPECT_EQ(TimeUtils::getCurToOffsetDist(kNoon + 86400 + 2 * 3600 + 3 * 60 + 4), "1天02小时03分04秒");
    // Milliseconds are accepted too, and the day part disappears when it is zero while the hours
    // stay.
    EXPECT_EQ(TimeUtils::getCurToOffsetDist((kNoon + 59) * 1000), "00小时00分59秒");
    EXPECT_EQ(TimeUtils::getCurToOffsetDist(kNoon + 11 * 3600), "11小时00分00秒");
    EXPECT_FALSE(TimeUtils::getCurToOffsetDist(kNoon - 1).has_value());

    const int64_t midnight = kNoon - 12 * 3600;
    EXPECT_EQ(TimeUtils::getFormatDate(midnight + 86400 + 8 * 3600 + 300), "明天 08:05:00");
    // The words go by calendar date and not by distance: midnight is twelve hours back and still
    // today, and 08:05 the next morning is tomorrow though only 20 hours away.
    EXPECT_EQ(TimeUtils::getFormatDate(midnight), "今天 00:00:00");
    EXPECT_EQ(TimeUtils::getFormatDate(midnight + 2 * 86400), "后天 00:00:00");
    // There is no word for yesterday, so month and day are shown.
    EXPECT_EQ(TimeUtils::getFormatDate(midnight - 1), "03-09 23:59:59");
}

}  // namespace
