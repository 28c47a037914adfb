/*
 * Reads one marquee entry from its Json record and checks raw broadcast records. recordFault is
 * the strict side: it needs no object and words the first fault it finds. The getters for content,
 * lists, priority and interval are the lenient side, falling back to an empty value or a default
 * when a field is absent or of another kind. The `club` flag chooses type and heading, allows the
 * club key and keeps the entry out of the time window test.
 */
#include "common/model/BroadData.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/util/TimeUtils.h"

namespace {

// Three whole numbers joined by `delimiter`, each within its range.
std::optional<std::array<int, 3>> threeNumbers(const Json& value, char delimiter) {
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::array<int, 3> parts{};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // The third piece runs to the end of the text, so in "1-2-3-4" it is "3-4" and fails the
        // digit test below.
        const size_t end = i < 2 ? text.find(delimiter, start) : text.size();
        if (end == std::string::npos || end == start) return std::nullopt;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        // Refuses signs and blanks, so the parts are never negative and the range checks need no
        // lower bound for hours, minutes and seconds.
        if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
        if (std::from_chars(first, last, parts[i]).ec != std::errc()) return std::nullopt;
        // Steps over the delimiter to the start of the next piece.
        start = end + 1;
    }
    return parts;
}

bool isDate(const std::array<int, 3>& d) {
    return d[1] >= 1 && d[1] <= 12 && d[2] >= 1 && d[2] <= TimeUtils::getMonthDay(d[0], d[1]);
}

bool isTimeOfDay(const std::array<int, 3>& t) {
    return t[0] <= 23 && t[1] <= 59 && t[2] <= 59;
}

bool isIntList(const Json& value) {
    // An empty list passes, since all_of is true when there is nothing to test.
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number_integer(); });
}

}  // namespace

BroadData::BroadData(Json serverData) : serverData_(std::move(serverData)) {}

bool BroadData::isClub() const {
    // Only the boolean true counts; a missing flag, the number 1 or the text "true" does not mark
    // a club entry.
    return serverData_.is_object() && serverData_.value("club", Json()) == true;
}

std::string BroadData::getBroadClubInfo() const {
    if (!isClub()) return {};
    const auto piece = [this](const char* key) {
        // The record is const here, so the lookup cannot add a key: a club entry has to hold both
        // ids. A number is written out as digits, so clubId 12 and playWayId "7" give "12_7".
        const Json& v = serverData_[key];
        return v.is_string() ? v.get<std::string>() : v.dump();
    };
    return piece("clubId") + "_" + piece("playWayId");
}

std::string BroadData::getBroadTypeName() const {
    return getBroadType() == CLUB ? "茶楼公告：" : "系统公告：";
}

std::string BroadData::getContent() const {
    if (!serverData_.is_object()) return {};
    const Json content = serverData_.value("content", Json());
    return content.is_string() ? content.get<std::string>() : std::string();
}

std::vector<int> BroadData::intList(const char* key) const {
    std::vector<int> out;
    // contains comes before the lookup because the const operator[] requires the key to exist.
    if (!serverData_.is_object() || !serverData_.contains(key) || !serverData_[key].is_array()) return out;
    for (const Json& v : serverData_[key]) {
        // Entries of another kind are left out and the rest of the list is still used.
        if (v.is_number_integer()) out.push_back(v.get<int>());
    }
    return out;
}

int BroadData::getPriority() const {
    if (!serverData_.is_object()) return kDefaultPriority;
    const Json p = serverData_.value("priority", Json());
    // A fraction is cut off, so 2.7 counts as 2; null or a text gives the default.
    return p.is_number() ? p.get<int>() : kDefaultPriority;
}

int BroadData::getInterval() const {
    if (!serverData_.is_object()) return kDefaultInterval;
    const Json i = serverData_.value("interval", Json());
    return i.is_number() ? i.get<int>() : kDefaultInterval;
}

bool BroadData::isInShowTime() const {
    if (isClub() || !serverData_.is_object()) return false;
    const auto text = [this](const char* key) {
        const Json v = serverData_.value(key, Json());
        return v.is_string() ? v.get<std::string>() : std::string();
    };
    // Both windows must hold: the date range, and within it the hours of the day.
    return TimeUtils::isInDateByDateStr(text("startTime"), text("endTime")) &&
           TimeUtils::isInTimeByTimeStr(text("dayStartTime"), text("dayEndTime"));
}

std::optional<std::string> BroadData::recordFault(const Json& record) {
    if (!record.is_object()) return "not a record";
    if (!record.contains("content") || !record["content"].is_string()) return "content is missing or not a text";
    for (const char* key : {"positions", "platform"}) {
        if (!record.contains(key) || !isIntList(record[key])) return std::string(key) + " is not a list of numbers";
    }
    for (const char* key : {"priority", "interval"}) {
        // Null is let through because getPriority and getInterval then answer their defaults.
        if (record.contains(key) && !record[key].is_null() && !record[key].is_number()) {
            return std::string(key) + " is not a number";
        }
    }
    // A missing field becomes null here, which threeNumbers refuses, so all four window fields are
    // required.
    const auto from = threeNumbers(record.value("startTime", Json()), '-');
    const auto to = threeNumbers(record.value("endTime", Json()), '-');
    if (!from || !to || !isDate(*from) || !isDate(*to)) return "startTime or endTime is not a date";
    // Arrays compare element by element, year before month before day, so {2024, 1, 5} lies after
    // {2023, 12, 31}. Equal dates pass as a window of one day.
    if (*to < *from) return "endTime lies before startTime";
    const auto dayFrom = threeNumbers(record.value("dayStartTime", Json()), ':');
    const auto dayTo = threeNumbers(record.value("dayEndTime", Json()), ':');
    if (!dayFrom || !dayTo || !isTimeOfDay(*dayFrom) || !isTimeOfDay(*dayTo)) {
        return "dayStartTime or dayEndTime is not a time of day";
    }
    // Hours that run past midnight are refused: for 22:00:00 to 02:00:00, {2, 0, 0} is less than
    // {22, 0, 0}.
    if (*dayTo < *dayFrom) return "dayEndTime lies before dayStartTime";
    return std::nullopt;
}
