/*
 * Keeps the server's time as an offset from the device's clock and builds the calendar, range and
 * countdown helpers on it. setServerTime stores the offset and getServerTime adds it to each
 * device reading, so the time runs on between two settings. createClock has to come before either
 * setter; without a director the readers fall back to the system clock. Calendar work goes through
 * localTm one way and localEpoch the other, both in the device's time zone. Where a value passes
 * through fixToSecondTime it may come in seconds or milliseconds.
 */
#include "core/util/TimeUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <stdexcept>

#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"

namespace {

// Whole seconds are all the clock gives: time() reads them without the fine clock, which
// costs many times more and is read for every goods or row a screen draws.
int64_t systemSeconds() {
    return static_cast<int64_t>(std::time(nullptr));
}

// The clock of one director's run, among its services (the core start makes it): each test
// director starts with the device's own clock and no offset.
struct ServerClock {
    TimeUtils::DeviceClock device = systemSeconds;
    int64_t lastServerTime = systemSeconds();
    // Server seconds minus device seconds; negative when the device runs ahead.
    int64_t offset = 0;
    // Local date of the last time set, empty until the first setting.
    std::string lastServerDate;
};

// The current director's clock; setting the time without one is a broken contract.
ServerClock& serverClock() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("TimeUtils needs a director to keep the time");
    return director->getService<ServerClock>();
}

// For reading: a run without a director reads the device's clock with no offset.
const ServerClock* currentClock() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->getService<ServerClock>() : nullptr;
}

std::tm localTm(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    // localtime_r fills this local copy instead of the buffer that localtime shares between calls.
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::string localDate(int64_t seconds) {
    const std::tm tm = localTm(seconds);
    return formatString("%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// A day count from a server, as seconds that any clock time can be added to.
int64_t daysInSeconds(int64_t days) {
    // Clamping the count before multiplying keeps the product within MAX_SERVER_TIME either way,
    // so a huge count can't overflow.
    constexpr int64_t kMaxDays = TimeUtils::MAX_SERVER_TIME / TimeUtils::DAY_SEC;
    return std::clamp<int64_t>(days, -kMaxDays, kMaxDays) * TimeUtils::DAY_SEC;
}

int64_t lastServerTime() {
    const ServerClock* clock = currentClock();
    return clock ? clock->lastServerTime : systemSeconds();
}

}  // namespace

void TimeUtils::createClock(eng::Director& director) {
    director.createService<ServerClock>();
}

void TimeUtils::setDeviceClock(DeviceClock deviceClock) {
    // An empty function brings back the system clock. The offset is left alone, so a clock swapped
    // in after setServerTime shifts getServerTime by the difference between the two clocks.
    serverClock().device = deviceClock ? std::move(deviceClock) : DeviceClock(systemSeconds);
}

int64_t TimeUtils::deviceTime() {
    const ServerClock* clock = currentClock();
    return clock ? clock->device() : systemSeconds();
}

int64_t TimeUtils::fixToSecondTime(int64_t timestamp) {
    // More than ten digits are taken as milliseconds: 1700000000000 becomes 1700000000. Negative
    // input ends up as 0.
    if (timestamp > 9999999999LL) timestamp /= 1000;
    // Whatever a server sends, the clock's sums and the calendar conversions stay in range.
    return std::clamp<int64_t>(timestamp, 0, MAX_SERVER_TIME);
}

void TimeUtils::setServerTime(int64_t timestamp) {
    auto& state = serverClock();
    state.lastServerTime = fixToSecondTime(timestamp);
    // With a server time of 1000 and a device time of 990 the offset is 10, and a device reading
    // of 995 later gives 1005.
    state.offset = state.lastServerTime - deviceTime();
    std::string date = localDate(state.lastServerTime);
    // The event depends on the local date alone, so a step back to an earlier date raises it too.
    if (date == state.lastServerDate) return;
    // The first setting has no earlier date to compare with and raises no event. This has to be
    // read before the date is stored.
    const bool first = state.lastServerDate.empty();
    state.lastServerDate = std::move(date);
    // Sent last, so that listeners who ask for the time already get the new one.
    if (!first) EventUtils::dispatchEvent(CORE_NEXT_DAY);
}

int64_t TimeUtils::getServerTime() {
    // One look-up of the clock: screens read the time for every row they draw.
    const ServerClock* clock = currentClock();
    return clock ? clock->device() + clock->offset : systemSeconds();
}

namespace {

// Shifts the C fields to counts from 1: January is month 1, Sunday is weekday 1 and 1 January is
// day 1 of the year.
DateTable toTable(const std::tm& tm) {
    return DateTable{tm.tm_year + 1900, tm.tm_mon + 1,  tm.tm_mday,     tm.tm_hour,     tm.tm_min,
                     tm.tm_sec,         tm.tm_wday + 1, tm.tm_yday + 1, tm.tm_isdst > 0};
}

int64_t localEpoch(const DateTable& date) {
    std::tm tm{};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = date.hour;
    tm.tm_min = date.min;
    tm.tm_sec = date.sec;
    // -1 lets mktime work out daylight saving for that date. mktime also carries fields that are
    // out of range, so 32 January becomes 1 February.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

std::string strftimeOf(int64_t seconds, const char* format) {
    const std::tm tm = localTm(seconds);
    char buffer[64];
    const size_t n = std::strftime(buffer, sizeof buffer, format, &tm);
    // strftime gives 0 when the text doesn't fit the buffer, which makes this an empty string.
    return std::string(buffer, n);
}

// Splits at `delimiter` into exactly three whole numbers.
std::optional<std::array<int, 3>> threeParts(std::string_view text, char delimiter) {
    std::array<int, 3> parts{};
    size_t index = 0;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(delimiter, start);
        const std::string_view piece =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Refuses a fourth piece and an empty one, so "2024-1-5-" and "2024--5" both fail.
        if (index == 3 || piece.empty()) return std::nullopt;
        int value = 0;
        const auto [ptr, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The number must fill its whole piece and fit an int; blanks and trailing letters fail
        // here.
        if (error != std::errc() || ptr != piece.data() + piece.size()) return std::nullopt;
        parts[index++] = value;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (index != 3) return std::nullopt;
    return parts;
}

int64_t orServerTime(std::optional<int64_t> t) {
    return t ? *t : TimeUtils::getServerTime();
}

struct Span {
    int64_t days, hours, minutes, seconds;
};

// Each remainder feeds the next smaller unit: 90061 seconds split into 1 day, 1 hour, 1 minute and
// 1 second.
Span split(int64_t s) {
    return Span{s / TimeUtils::DAY_SEC, s % TimeUtils::DAY_SEC / TimeUtils::HOUR_SEC,
                s % TimeUtils::HOUR_SEC / TimeUtils::MIN_SEC, s % TimeUtils::MIN_SEC};
}

}  // namespace

std::string TimeUtils::getServerTimeFormat(std::optional<int64_t> t) {
    return strftimeOf(fixToSecondTime(orServerTime(t)), "%Y-%m-%d %H:%M:%S");
}

std::string TimeUtils::formatLastTimeFromServer() {
    return getServerTimeFormat(lastServerTime());
}

DateTable TimeUtils::getServerTimeObj(std::optional<int64_t> t) {
    return toTable(localTm(fixToSecondTime(orServerTime(t))));
}

std::optional<DateTable> TimeUtils::parseTimeObj(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto date = threeParts(text.substr(0, blank), '-');
    // Cuts at the first blank, so a second one ends up inside a piece and makes the parse fail.
    const auto time = threeParts(text.substr(blank + 1), ':');
    if (!date || !time) return std::nullopt;
    DateTable table = toTable(localTm(deviceTime()));
    table.year = (*date)[0];
    table.month = (*date)[1];
    table.day = (*date)[2];
    table.hour = (*time)[0];
    table.min = (*time)[1];
    table.sec = (*time)[2];
    return table;
}

// Reports an unreadable text as nullopt, whereas changeToUnix puts a time in its place.
std::optional<int64_t> TimeUtils::parseUnix(std::string_view text) {
    const std::optional<DateTable> table = parseTimeObj(text);
    return table ? std::optional<int64_t>(localEpoch(*table)) : std::nullopt;
}

DateTable TimeUtils::changeToTimeObj(std::string_view text) {
    // The fallback is the time last set by setServerTime, not the running server time.
    return parseTimeObj(text).value_or(getServerTimeObj(lastServerTime()));
}

int64_t TimeUtils::changeToUnix(std::string_view text) {
    return localEpoch(changeToTimeObj(text));
}

int64_t TimeUtils::getDayStartUnixTime(int year, int month, int day) {
    return localEpoch(DateTable{year, month, day, 0, 0, 0});
}

int64_t TimeUtils::getDayLastUnixTime(int year, int month, int day) {
    // The day's last whole second, so ranges that end here compare with <=.
    return localEpoch(DateTable{year, month, day, 23, 59, 59});
}

// Goes through the calendar because t minus t % DAY_SEC would give midnight in UTC, not in the
// device's time zone.
int64_t TimeUtils::getDayStartTimestamp(int64_t t) {
    const DateTable d = toTable(localTm(t));
    return getDayStartUnixTime(d.year, d.month, d.day);
}

int64_t TimeUtils::getDayEndTimestamp(int64_t t) {
    const DateTable d = toTable(localTm(t));
    return getDayLastUnixTime(d.year, d.month, d.day);
}

double TimeUtils::getOffsetByTwoDate(int y1, int m1, int d1, int y2, int m2, int d2) {
    // Positive when the second date is the later one. The division keeps fractions: a span that
    // holds a 23-hour day of a clock change is no whole number.
    return static_cast<double>(getDayStartUnixTime(y2, m2, d2) - getDayStartUnixTime(y1, m1, d1)) / DAY_SEC;
}

bool TimeUtils::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int TimeUtils::getMonthDay(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index. The 0 also makes getMonthWeeks give an empty list for such a month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

int TimeUtils::getMonthFirstWeek(int year, int month) {
    // Counted from 0 for Sunday, unlike the weekday of a DateTable, which starts at 1.
    return localTm(getDayStartUnixTime(year, month, 1)).tm_wday;
}

// One weekday for each day of the month, in order: February 2024 began on a Thursday, so the list
// has 29 entries and starts 4, 5, 6, 0.
std::vector<int> TimeUtils::getMonthWeeks(int year, int month) {
    std::vector<int> weeks;
    int weekday = getMonthFirstWeek(year, month);
    for (int day = getMonthDay(year, month); day > 0; --day) {
        weeks.push_back(weekday);
        weekday = (weekday + 1) % 7;
    }
    return weeks;
}

bool TimeUtils::isInDateByDateStr(std::string_view from, std::string_view to, std::optional<int64_t> t) {
    const auto first = threeParts(from, '-');
    const auto last = threeParts(to, '-');
    if (!first || !last) return false;
    const int64_t now = orServerTime(t);
    // Both dates count in full, so the same date twice covers that whole day.
    return getDayStartUnixTime((*first)[0], (*first)[1], (*first)[2]) <= now &&
           now <= getDayLastUnixTime((*last)[0], (*last)[1], (*last)[2]);
}

bool TimeUtils::isInTimeByTimeStr(std::string_view from, std::string_view to, std::optional<int64_t> t) {
    const auto first = threeParts(from, ':');
    const auto last = threeParts(to, ':');
    if (!first || !last) return false;
    const DateTable today = getServerTimeObj();
    // Puts a clock time on the server's current day. Both bounds share that day, so `from` must
    // not be later than `to` for anything to match.
    auto onToday = [&today](const std::array<int, 3>& hms) {
        return localEpoch(DateTable{today.year, today.month, today.day, hms[0], hms[1], hms[2]});
    };
    const int64_t now = orServerTime(t);
    return onToday(*first) <= now && now <= onToday(*last);
}

bool TimeUtils::isInDaysByTimestamp(int64_t t, int64_t days, std::optional<int64_t> now) {
    const int64_t from = orServerTime(now);
    return from <= t && t <= from + daysInSeconds(days);
}

// Has no lower bound, so a t in the past is true as well, unlike in isInDaysByTimestamp.
bool TimeUtils::isOverDaysByTimestamp(int64_t t, int64_t days, std::optional<int64_t> now) {
    return t <= orServerTime(now) + daysInSeconds(days);
}

bool TimeUtils::isEffectiveTime(std::optional<int64_t> start, std::optional<int64_t> end) {
    if (!start || !end) return false;
    const int64_t now = getServerTime();
    // The start belongs to the period and the end does not, so two periods that meet at one second
    // never both hold.
    return fixToSecondTime(*start) <= now && now < fixToSecondTime(*end);
}

// Counts a started day as a whole one: 86400 gives 1 and 86401 gives 2. Nothing is added for a
// negative remainder, so -90000 gives -1.
int64_t TimeUtils::timeOffsetToDay(int64_t seconds) {
    const int64_t q = seconds / DAY_SEC;
    return q + (seconds % DAY_SEC > 0 ? 1 : 0);
}

std::string TimeUtils::offsetTimeFormat(int64_t seconds, bool withDays) {
    Span span = split(seconds);
    if (withDays && span.days > 0)
        return formatString("%lld天%02lld:%02lld:%02lld", (long long)span.days, (long long)span.hours,
                            (long long)span.minutes, (long long)span.seconds);
    // Without a day part the days go into the hours, so 90061 seconds read "25:01:01" here and as
    // one day and 01:01:01 above.
    const long long hours = span.hours + span.days * 24;
    return formatString(hours < 10 ? "%02lld:%02lld:%02lld" : "%lld:%02lld:%02lld", hours, (long long)span.minutes,
                        (long long)span.seconds);
}

std::optional<std::string> TimeUtils::getCurToOffsetDist(int64_t t) {
    const int64_t left = fixToSecondTime(t) - getServerTime();
    // Exactly 0 left still gives a text of zeros; nullopt stands for a moment already past.
    if (left < 0) return std::nullopt;
    const Span span = split(left);
    if (span.days > 0)
        return formatString("%lld天%02lld小时%02lld分%02lld秒", (long long)span.days, (long long)span.hours,
                            (long long)span.minutes, (long long)span.seconds);
    return formatString(span.hours < 10 ? "%02lld小时%02lld分%02lld秒" : "%lld小时%02lld分%02lld秒",
                        (long long)span.hours, (long long)span.minutes, (long long)span.seconds);
}

std::string TimeUtils::getFormatDate(int64_t t) {
    const int64_t seconds = fixToSecondTime(t);
    // "Today" is measured from the device's local midnight, not from the server's time.
    const int64_t midnight = getDayStartTimestamp(deviceTime());
    const int64_t diff = seconds - midnight;
    // Rounds down before midnight as well: one second earlier gives -((1 + 86399) / 86400) = -1.
    // Plain division would give 0 and call yesterday evening today.
    const int64_t day = diff >= 0 ? diff / DAY_SEC : -((-diff + DAY_SEC - 1) / DAY_SEC);
    static const char* const kWords[] = {"今天 ", "明天 ", "后天 "};
    // Days 0 to 2 index the words above; other days show month and day without the year.
    if (day >= 0 && day <= 2) return kWords[day] + strftimeOf(seconds, "%H:%M:%S");
    return strftimeOf(seconds, "%m-%d %H:%M:%S");
}
