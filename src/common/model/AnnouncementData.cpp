/*
 * Wraps one notice record and decides whether this client may show it. The constructor turns the
 * two window ends into Unix times, leaving 0 for an end that is not well formed, and the text
 * getters answer an empty string for a field that is absent or no string. isVaildForCurrentClient
 * tests the audience first, then the record's shape, then the time. The shape check has to precede
 * the time comparison, since an end that was not converted would otherwise be compared as 0.
 */
#include "common/model/AnnouncementData.h"

#include <algorithm>
#include <charconv>

#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "platform/PlatformManager.h"

namespace {
constexpr const char* kTag = "AnnouncementData";

// Reads a whole number from `text` at `pos` up to `stop` (or the end); false when the piece is
// empty or holds anything but digits.
bool readNumber(std::string_view text, size_t& pos, char stop, int& out) {
    // With "2024-3-5", pos 0 and stop '-', `end` is 4, the piece is "2024" and pos moves on to 5,
    // past the dash. A stop of 0 takes the rest of the text.
    const size_t end = stop ? text.find(stop, pos) : text.size();
    if (end == std::string_view::npos || end == pos) return false;
    const std::string_view piece = text.substr(pos, end - pos);
    // from_chars alone would accept a leading minus and would stop without an error at the x of
    // "12x", so both are refused here.
    if (!std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const auto [ptr, error] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    // A piece of digits can still be too large for an int; from_chars reports that as an error.
    if (error != std::errc()) return false;
    pos = end + (stop ? 1 : 0);
    return true;
}

bool holdsNumber(const Json& list, int id) {
    if (!list.is_array()) return false;
    // Compared as 64-bit, so a large id in the list is not narrowed into a false match. A number
    // sent as text does not match.
    return std::any_of(list.begin(), list.end(),
                       [id](const Json& entry) { return entry.is_number_integer() && entry.get<int64_t>() == id; });
}

bool isOptionalText(const Json& record, const char* key) {
    auto it = record.find(key);
    return it == record.end() || it->is_null() || it->is_string();
}
}  // namespace

AnnouncementData::AnnouncementData(Json data) : data_(std::move(data)) {
    if (!data_.is_object()) return;
    // Only well-formed dates are converted; the validity check refuses the others.
    if (isDateTimeText(data_.value("startTime", Json()))) {
        // The check above has proved the field present and a string, so neither the lookup nor get
        // can fail.
        startTime_ = TimeUtils::changeToUnix(data_["startTime"].get<std::string>());
    }
    if (isDateTimeText(data_.value("endTime", Json()))) {
        endTime_ = TimeUtils::changeToUnix(data_["endTime"].get<std::string>());
    }
}

std::string AnnouncementData::text(const char* key) const {
    if (!data_.is_object()) return {};
    auto it = data_.find(key);
    return it != data_.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool AnnouncementData::canClose() const {
    return data_.is_object() && data_.value("canClose", Json()) == true;
}

bool AnnouncementData::isDateTimeText(const Json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!readNumber(text, pos, '-', y) || !readNumber(text, pos, '-', mo) || !readNumber(text, pos, ' ', d) ||
        !readNumber(text, pos, ':', h) || !readNumber(text, pos, ':', mi) || !readNumber(text, pos, 0, s)) {
        return false;
    }
    // The month is tested first, so getMonthDay is asked only about months 1 to 12.
    if (mo < 1 || mo > 12 || d < 1 || d > TimeUtils::getMonthDay(y, mo)) return false;
    // Lower bounds are not needed, because readNumber refuses a minus sign.
    return h <= 23 && mi <= 59 && s <= 59;
}

std::optional<std::string> AnnouncementData::shapeFault() const {
    for (const char* key : {"title", "content"}) {
        if (!data_.contains(key) || !data_[key].is_string()) return std::string(key) + " is missing or not a text";
    }
    for (const char* key : {"name", "time"}) {
        if (!isOptionalText(data_, key)) return std::string(key) + " is not a text";
    }
    // A null flag is accepted like a missing one; canClose answers false for both.
    if (data_.contains("canClose") && !data_["canClose"].is_boolean() && !data_["canClose"].is_null()) {
        return "canClose is not a flag";
    }
    for (const char* key : {"startTime", "endTime"}) {
        if (!isDateTimeText(data_.value(key, Json()))) return std::string(key) + " is not a date and time";
    }
    // Equal ends pass, which leaves a window of a single moment.
    if (endTime_ < startTime_) return "endTime lies before startTime";
    return std::nullopt;
}

bool AnnouncementData::isVaildForCurrentClient(std::optional<int64_t> now) const {
    // Has to come first: value() below throws on a Json that is not an object.
    if (!data_.is_object()) {
        printLog(kTag, "self.data check failed.");
        return false;
    }
    PlatformManager& platform = PlatformManager::getInstance();
    // A missing list reads as null, which holdsNumber refuses, so a notice without a list is meant
    // for nobody.
    if (!holdsNumber(data_.value("gameIdList", Json()), platform.getGameId())) {
        printLog(kTag, "gameIdList check failed. PlatformManager.getGameId() = %d", platform.getGameId());
        return false;
    }
    if (!holdsNumber(data_.value("channelIdList", Json()), platform.getPlatform())) {
        printLog(kTag, "channelIdList check failed. PlatformManager.getPlatform() = %d", platform.getPlatform());
        return false;
    }
    if (auto fault = shapeFault()) {
        printLog(kTag, "record skipped: %s", fault->c_str());
        return false;
    }
    const int64_t at = now ? *now : TimeUtils::getServerTime();
    // Both ends count as inside: a window of 100 to 200 accepts 100 and 200 but not 201.
    return startTime_ <= at && at <= endTime_;
}
