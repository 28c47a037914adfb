/*
 * Turns a time into zero-padded date text, going through TimeUtils for server times and through
 * the platform's local calendar for the device clock.
 */
#include "match/model/base/MatchDates.h"

#include <ctime>

#include "core/Global.h"
#include "core/util/TimeUtils.h"

std::string MatchDates::day(int64_t serverTime) {
    const DateTable d = TimeUtils::getServerTimeObj(serverTime);
    return formatString("%04d-%02d-%02d", d.year, d.month, d.day);
}

std::string MatchDates::range(int64_t start, int64_t end) {
    return day(start) + "~" + day(end);
}

std::string MatchDates::localToday() {
    const std::time_t now = static_cast<std::time_t>(TimeUtils::deviceTime());
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 print as 2024-01.
    return formatString("%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}
