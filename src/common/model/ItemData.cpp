/*
 * Works out counts, kind tests and validity texts from two JSON records, the server's and the
 * kind's configuration. The goods id and the end of validity are held in fields, so a record is to
 * be changed through updateServerData or updateConfigData; writing serverData or configData
 * directly leaves those fields stale. Names, kind tests and counts are read from the records on
 * each call. Date-time texts go through parseTime, whose kept results live in the service made by
 * createTimeCache, so that call comes first when there is a director. Pointers from
 * getPlusItemList last only as long as the primary keeps those instances.
 */
#include "common/model/ItemData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "record/Record.h"

namespace {

// Empty pieces are kept, so the result has at least one element: "" gives one empty text and
// "a&&b" gives three pieces.
std::vector<std::string> splitText(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The value after "=" of a key=value piece, when it has one.
std::optional<std::string> valueOf(const std::string& piece) {
    // A second "=" ends the value: "a=b=c" gives "b", "a=" gives an empty value and "a" gives
    // none.
    const std::vector<std::string> kv = splitText(piece, '=');
    if (kv.size() < 2) return std::nullopt;
    return kv[1];
}

// Reads the leading whole number and ignores what follows, so "7x" gives 7. A text that starts
// with no number, or one too large for 64 bits, gives 0.
int64_t toNumber(const std::string& text) {
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Parsing a date-time text costs two time-zone conversions, and a bag parses the same few
// texts over and over on every list; well-formed texts always parse the same, so they are
// kept. A text of another form parses as the last server time and is never kept.
// The director keeps them; without one (a tool reading records) every text is parsed anew.
struct ParsedTimes {
    std::unordered_map<std::string, int64_t> byText;
};

int64_t parseTime(const std::string& text) {
    eng::Director* director = eng::Director::getInstance();
    std::unordered_map<std::string, int64_t>* kept = director ? &director->getService<ParsedTimes>().byText : nullptr;
    constexpr size_t kMaxKept = 4096;
    if (!kept) return TimeUtils::changeToUnix(text);
    std::unordered_map<std::string, int64_t>& parsed = *kept;
    if (const auto it = parsed.find(text); it != parsed.end()) return it->second;
    int fields[6];
    int used = 0;
    // %n stores how many characters were read, and comparing that with the length turns away
    // trailing text: "2024-5-1 10:00:00x" has 18 characters but only 17 are read, so it is not
    // kept.
    const bool wellFormed = text.size() <= 19 &&
                            std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &fields[0], &fields[1], &fields[2],
                                        &fields[3], &fields[4], &fields[5], &used) == 6 &&
                            used == static_cast<int>(text.size());
    if (!wellFormed) return TimeUtils::changeToUnix(text);
    // At 4096 texts the whole cache is dropped and fills again, which bounds its size without
    // tracking age. Times are returned by value, so no caller holds an entry that is dropped here.
    if (parsed.size() >= kMaxKept) parsed.clear();
    return parsed.emplace(text, TimeUtils::changeToUnix(text)).first->second;
}

std::string numberText(double value) {
    // Whole values lose their decimals, 30.0 giving "30", while 1.5 stays "1.5".
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

void ItemData::createTimeCache(eng::Director& director) {
    director.createService<ParsedTimes>();
}

ItemData::ItemData(Json server, Json config) : serverData(std::move(server)), configData(std::move(config)) {
    readServerData();
}

void ItemData::readServerData() {
    // Asked for every instance of a kind on every merge of a list.
    const Json* id = Record::find(serverData, "userGoodsId");
    // The key comes in two spellings; the first one found counts, and a record with neither gives
    // 0.
    if (!id) id = Record::find(serverData, "userGoodsID");
    goodsId_ = id ? Record::asInt64(*id) : 0;
    computeOverTime();
}

std::string ItemData::configText(const char* key) const {
    return Record::text(configData, key);
}

int ItemData::getItemId() const {
    return Record::integer(serverData, "itemId", -1);
}

int64_t ItemData::getRealCount() const {
    return Record::int64(serverData, "num");
}

int64_t ItemData::getCount() const {
    // Adds the further instances' own numbers to the primary's: 3 here with instances of 2 and 5
    // gives 10.
    int64_t count = getRealCount();
    for (const auto& instance : multi_) count += instance->getRealCount();
    return count;
}

int64_t ItemData::getGoodsID() const {
    return goodsId_;
}

bool ItemData::isShowPlus() const {
    // Compares the end texts, so it is true as soon as one further instance ends at another time
    // than the primary.
    return std::any_of(multi_.begin(), multi_.end(),
                       [this](const auto& instance) { return instance->getOverTime() != overTime_; });
}

std::vector<ItemData*> ItemData::getPlusItemList() {
    std::vector<ItemData*> list;
    if (multi_.empty()) return list;
    list.push_back(this);
    for (const auto& instance : multi_) list.push_back(instance.get());
    return list;
}

bool ItemData::isMonthCard() const {
    return configText("kind") == "monthcard";
}

bool ItemData::isAttried() const {
    return configText("kind") == "attired";
}

int64_t ItemData::getAttiredId() {
    // An id of 0 means `extra` has not been read yet. The days and forever values are filled by
    // the same pass, so getAttiredDays and isAttiredForever give their defaults until this method
    // has run. For example, "attiredId=12&days=7" sets the id to 12 and the days to 7.
    if (!isAttried() || attiredId_ != 0) return attiredId_;
    for (const std::string& piece : splitText(configText("extra"), '&')) {
        const std::optional<std::string> value = valueOf(piece);
        if (!value) continue;
        if (piece.find("days") != std::string::npos) {
            attiredDays_ = static_cast<int>(toNumber(*value));
        } else if (piece.find("attiredId") != std::string::npos) {
            attiredId_ = toNumber(*value);
        } else if (piece.find("isForever") != std::string::npos) {
            attiredForever_ = *value == "1";
        }
    }
    return attiredId_;
}

bool ItemData::isCurrency() const {
    const std::string kind = configText("kind");
    return kind == "currency" || kind == "voucher";
}

bool ItemData::isRechargeItem() const {
    if (configText("kind") != "entity_item") return false;
    for (const std::string& piece : splitText(configText("extra"), '&')) {
        if (piece.find("type") == std::string::npos) continue;
        // The first piece that names a type and has a value decides; later pieces are not looked
        // at.
        if (const std::optional<std::string> value = valueOf(piece)) return *value == "2";
    }
    return false;
}

bool ItemData::isCanUse() const {
    return Record::integer(configData, "canUse") == 1 || isMonthCard() || isAttried();
}

bool ItemData::isCanRecycle() const {
    if (!configData.is_object()) return false;
    const auto it = configData.find("recyclePrice");
    if (it == configData.end() || it->is_null()) return false;
    // An empty text counts as no price, but a number does count, even 0.
    return !(it->is_string() && it->get<std::string>().empty());
}

Json ItemData::getRecycleInfo() const {
    return isCanRecycle() ? configData["recyclePrice"] : Json();
}

bool ItemData::isVisible() const {
    return Record::integer(configData, "isVisible") == 1;
}

std::string ItemData::getItemName() const {
    return configText("name");
}

std::string ItemData::getItemDesc() const {
    return configText("descr");
}

bool ItemData::isTimely() const {
    return configText("variety") == TIME_ITEM;
}

// A timed item ends at the earliest of its bounds: the instance's end, the kind's latest end and
// the keeping time from when it was obtained. A bound the records leave empty is no bound, so
// a timed item without any bound never expires.
std::string ItemData::overTimeOf(const Json& server, const Json& config) {
    const std::string expire = Record::text(server, "expireTime");
    // For an item that is not timed, the record's end is used only when it parses above 0 and
    // comes before the kind's end: 1 May against 1 June gives 1 May, 1 July against 1 June gives 1
    // June. Without a configuration the record's text is returned as it is.
    if (Record::text(config, "variety") != TIME_ITEM) {
        if (!config.is_object()) return expire;
        const std::string useExpire = Record::text(config, "useExpire");
        const int64_t parsed = parseTime(expire);
        return parsed > 0 && parsed < parseTime(useExpire) ? expire : useExpire;
    }
    std::optional<int64_t> end;
    // The optional tells "no bound yet" apart from a time of 0; the first bound is taken as it is
    // and later ones can only move the end earlier.
    auto bound = [&end](int64_t t) { end = end ? std::min(*end, t) : t; };
    if (!expire.empty()) bound(parseTime(expire));
    if (const std::string useExpire = Record::text(config, "useExpire"); !useExpire.empty())
        bound(parseTime(useExpire));
    const std::string obtained = Record::text(server, "obtainTime");
    const std::optional<double> keep = Record::toNumber(Record::field(config, "keepDuration"));
    // `keepDuration` counts hours and may be a fraction: 1.5 adds one and a half times HOUR_SEC.
    // It needs the obtaining time, so without that it sets no bound.
    if (!obtained.empty() && keep) bound(parseTime(obtained) + static_cast<int64_t>(*keep * TimeUtils::HOUR_SEC));
    return end ? TimeUtils::getServerTimeFormat(*end) : std::string();
}

bool ItemData::isOverTimeWith(const Json& server, const Json& config) {
    const std::string end = overTimeOf(server, config);
    // The comparison is strict, so an item is still valid in the very second it ends.
    return !end.empty() && parseTime(end) < TimeUtils::getServerTime();
}

void ItemData::computeOverTime() {
    overTime_ = overTimeOf(serverData, configData);
    overUnix_ = overTime_.empty() ? 0 : parseTime(overTime_);
}

int64_t ItemData::getLeftTime() const {
    // The held overUnix_ is 0 for an item without an end, which would read as long expired. An
    // empty text is therefore parsed on each call and gives the last server time, leaving about
    // nothing.
    const int64_t end = overTime_.empty() ? parseTime(overTime_) : overUnix_;
    return end - TimeUtils::getServerTime();
}

bool ItemData::isOverTime() const {
    // The text is tested first because an item without an end never expires, whatever getLeftTime
    // gives for it.
    return !overTime_.empty() && getLeftTime() < 0;
}

std::string ItemData::getLeftTimeDesc() const {
    const int64_t left = getLeftTime();
    const std::string valid = "剩余有效期：";
    if (left >= 5 * TimeUtils::YEAR_SEC) return valid + "永久";
    // Years and months are rounded down, so a year and a half reads as 1.
    if (left >= TimeUtils::YEAR_SEC) return valid + std::to_string(left / TimeUtils::YEAR_SEC) + "年";
    if (left >= TimeUtils::MONTH_SEC) return valid + std::to_string(left / TimeUtils::MONTH_SEC) + "月";
    if (left > TimeUtils::DAY_SEC) {
        // Days are rounded up: 36 hours reads as 2 days. Exactly one day does not come here and is
        // shown by offsetTimeFormat instead.
        return "剩余天数：" + std::to_string((left + TimeUtils::DAY_SEC - 1) / TimeUtils::DAY_SEC) + "天";
    }
    if (left > 0) return valid + TimeUtils::offsetTimeFormat(left, false);
    return valid;
}

std::string ItemData::getLeftTickDesc() const {
    if (!isTimely()) return {};
    const int64_t left = getLeftTime();
    // More than one day and less than three gives the general warning; from exactly one day down
    // the remaining time is shown, and from three days up nothing is.
    if (left > TimeUtils::DAY_SEC && left < 3 * TimeUtils::DAY_SEC) return "即将到期";
    if (left > 0 && left <= TimeUtils::DAY_SEC) return TimeUtils::offsetTimeFormat(left, false) + "后过期";
    return {};
}

std::string ItemData::getMonthDesc() const {
    if (!isMonthCard() || !configData.contains("keepDuration") || !configData["keepDuration"].is_number()) return {};
    // `keepDuration` is in hours, so 720 shows as 30 days and 36 as 1.5.
    return "装备有效时间：" + numberText(configData["keepDuration"].get<double>() / 24) + "天";
}

void ItemData::updateServerData(const Json& record) {
    // The goods id and the end of validity both depend on the record, so they are read again after
    // the fields are merged in.
    Record::assign(serverData, record);
    readServerData();
}

void ItemData::updateConfigData(Json config) {
    // The instances get their copies before the configuration is moved into this item; the other
    // way round they would receive a moved-from value.
    for (const auto& instance : multi_) instance->updateConfigData(config);
    configData = std::move(config);
    // Makes the next getAttiredId read `extra` of the new configuration instead of returning the
    // old id.
    attiredId_ = 0;
    computeOverTime();
}

void ItemData::addMultiItem(std::unique_ptr<ItemData> instance) {
    if (instance) multi_.push_back(std::move(instance));
}

void ItemData::removeMultiItem(size_t index) {
    // A position past the end is ignored. Later instances move down by one, so a caller removing
    // several should go from the back.
    if (index < multi_.size()) multi_.erase(multi_.begin() + static_cast<std::ptrdiff_t>(index));
}
