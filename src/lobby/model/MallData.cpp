/*
 * Holds one goods of the mall: its server record, the gain and cost items built from it, the
 * player's purchase limit and an activity. Limit and activity arrive separately through
 * updatePayData and updateActivityData, and reload drops both. Whether the activity runs is judged
 * against the server time at each question, so prices, counts and labels may change between calls.
 * The discount, by contrast, is handed to the cost items when the activity is set or taken over.
 */
#include "lobby/model/MallData.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/util/TimeUtils.h"
#include "record/Record.h"

namespace {

constexpr int kLittleImg = 1;
constexpr int64_t kUnlimited = -1;

// A local "y-m-d h:m:s" text as server seconds; nothing for any other text.
std::optional<int64_t> readLocalTime(const Json& value) {
    const std::optional<std::string> text = Record::toText(value);
    if (!text) return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "2024-01-02 03:04:05" fills six fields and passes, the
    // same text with an "x" behind it fills seven, and a bare date fills three.
    if (std::sscanf(text->c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    return TimeUtils::changeToUnix(*text);
}

int64_t timeOr(const std::optional<int64_t>& t, int64_t now) {
    return t ? *t : now;
}

}  // namespace

MallData::MallData(Json serverData) : serverData_(std::move(serverData)) {
    buildItems();
    readValues();
}

MallData::~MallData() {
    Record::release(serverData_);
}

// Builds a new goods from the record instead of copying members, because the cost items are made
// with a pointer to the goods they belong to. The state that does not come from the record is then
// carried over.
std::unique_ptr<MallData> MallData::copy() const {
    auto other = std::make_unique<MallData>(serverData_);
    other->limit_ = limit_;
    other->act_ = act_;
    other->willBuyCount_ = willBuyCount_;
    for (size_t i = 0; i < gainItems_.size(); ++i) other->gainItems_[i].updateConfig(gainItems_[i].sharedConfig());
    for (size_t i = 0; i < costItems_.size(); ++i) {
        other->costItems_[i].updateConfig(costItems_[i].sharedConfig());
        // The item reports its discount in hundredths but takes it as a factor, so 85 goes back in
        // as 0.85.
        other->costItems_[i].updateDiscount(costItems_[i].getDiscountHundredths() / 100.0);
    }
    return other;
}

void MallData::buildItems() {
    gainItems_.clear();
    costItems_.clear();
    giveItems_.clear();
    queryList_.clear();
    const Json& gains = Record::list(serverData_, "gainItem");
    const Json& costs = Record::list(serverData_, "costItem");
    gainItems_.reserve(gains.size());
    costItems_.reserve(costs.size());
    queryList_.reserve(gains.size() + costs.size());
    // Collects each item id once, gains before costs: gains 5 and 7 with costs 5 and 1 give 5, 7,
    // 1.
    auto query = [this](const MallItemData& item) {
        const int id = item.getItemId();
        if (std::find(queryList_.begin(), queryList_.end(), id) == queryList_.end()) queryList_.push_back(id);
    };
    for (const Json& amount : gains) query(gainItems_.emplace_back(amount, nullptr));
    for (const Json& amount : costs) query(costItems_.emplace_back(amount, this));
}

// The lookup is asked once per item, so an id that is both gained and paid is looked up twice.
void MallData::updateConfigs(const std::function<MallItemData::Config(int itemId)>& configOf) {
    for (MallItemData& item : gainItems_) item.updateConfig(configOf(item.getItemId()));
    for (MallItemData& item : costItems_) item.updateConfig(configOf(item.getItemId()));
}

// These values are copies of record fields, so this has to run again whenever the record changes.
// A missing allowance becomes -1, which the readers take as no limit; a region without an id is
// left out.
void MallData::readValues() {
    allowances_ = {Record::int64(serverData_, "capacity", kUnlimited),
                   Record::int64(serverData_, "dailyLimit", kUnlimited),
                   Record::int64(serverData_, "totalLimit", kUnlimited)};
    regionIds_.clear();
    for (const Json& r : getRegionInfos()) {
        if (std::optional<std::string> id = Record::toId(Record::field(r, "regionId")))
            regionIds_.push_back(std::move(*id));
    }
}

void MallData::updateServerData(Json serverData) {
    serverData_ = std::move(serverData);
    // The image describes the record just replaced. The purchase limit, the activity and the
    // chosen count stay, unlike in reload.
    image_.clear();
    readValues();
}

void MallData::reload(Json serverData) {
    // An equal record is the common reload: told by the image, so the record held (long out of
    // the caches) is not read, and nothing is written to it. Without an image, or when it does
    // not match, the record is taken in place, where the record held lies. The image is made
    // once a record came back unchanged: a goods that changes at every load never pays for one.
    if (image_.matches(serverData)) {
        Record::release(serverData);
    } else if (Record::absorb(serverData_, std::move(serverData))) {
        // The record changed, so the image no longer fits it, and the items and the values read
        // from it must be made anew.
        image_.clear();
        buildItems();
        readValues();
    } else {
        image_.assign(serverData_);
    }
    // Reached on every path: even an equal record starts without limit, activity and chosen count,
    // so updatePayData and updateActivityData must follow.
    limit_ = {};
    act_ = {};
    willBuyCount_ = 1;
    giveItems_.clear();
    // With an unchanged record the same items live on, so the former activity's discount has to be
    // taken off them here.
    for (MallItemData& item : costItems_) item.updateDiscount(std::nullopt);
}

// No count means one. The number is not held against getMaxCount here.
void MallData::setWillBuyCount(std::optional<int> count) {
    willBuyCount_ = count ? *count : 1;
}

void MallData::updatePayData(const Json& limit) {
    // Finding the field and reading it are kept apart: the two last flags say that a field came at
    // all, even when its value is not a number.
    const Json* total = Record::find(limit, "totalNum");
    const Json* num = Record::find(limit, "num");
    limit_ = {limit.is_object(),
              Record::integer(limit, "limitType"),
              Record::int64(limit, "days"),
              total ? Record::toInt64(*total) : std::nullopt,
              num ? Record::toInt64(*num) : std::nullopt,
              total != nullptr,
              num != nullptr};
}

// Remembers each text already read, failures included, so goods that share an activity's times
// parse them once: fifty goods with the same begin and end cost two parses. A value that is not a
// text skips the memory.
std::optional<int64_t> MallData::ActivityTimes::read(const Json& value) {
    if (!value.is_string()) return readLocalTime(value);
    const std::string& text = value.get_ref<const std::string&>();
    for (const auto& [seen, time] : seen_) {
        if (seen == text) return time;
    }
    const std::optional<int64_t> time = readLocalTime(value);
    seen_.emplace_back(text, time);
    return time;
}

void MallData::updateActivityData(const Json& activity, ActivityTimes* times) {
    giveItems_.clear();
    auto timeOf = [times](const Json& value) { return times ? times->read(value) : readLocalTime(value); };
    const Json* total = Record::find(activity, "totalNum");
    act_ = {activity.is_object(),
            timeOf(Record::field(activity, "beginTime")),
            timeOf(Record::field(activity, "endTime")),
            total ? Record::toInt64(*total) : std::nullopt,
            total != nullptr,
            Record::int64(activity, "curNum"),
            Record::toNumber(Record::field(activity, "discount")),
            Record::text(activity, "icon")};
    // Must come last, as it reads the activity just stored. Data that is no object leaves held
    // false, and the call then takes any discount off.
    applyDiscount();
}

// Takes over the times already parsed by the other goods; the discount still has to be applied,
// because this goods has its own cost items.
void MallData::takeActivity(const MallData& other) {
    giveItems_.clear();
    act_ = other.act_;
    applyDiscount();
}

void MallData::applyDiscount() {
    // Outside a running activity the factor is empty, which resets the items. The choice holds
    // from this moment until the next call.
    const std::optional<double> factor = isInActivity() ? act_.discount : std::nullopt;
    for (MallItemData& item : costItems_) item.updateDiscount(factor);
}

int64_t MallData::getMallId() const {
    return Record::int64(serverData_, "mallId", -1);
}

std::string MallData::getMallIdText() const {
    return Record::id(serverData_, "mallId", "-1");
}

std::string MallData::getName() const {
    return Record::text(serverData_, "goodsName");
}

std::string MallData::getGoodsDesc() const {
    return Record::text(serverData_, "goodsDesc");
}

std::string MallData::getImageUrl() const {
    return Record::text(serverData_, "icon");
}

int MallData::getDetailType() const {
    return Record::integer(serverData_, "detailType", kLittleImg);
}

int64_t MallData::getCapacity() const {
    return allowances_.capacity;
}

const Json& MallData::getRegionInfos() const {
    return Record::list(serverData_, "region");
}

bool MallData::isExsitInRegion(int regionId) const {
    for (const Json& r : getRegionInfos()) {
        // A region without a readable id gives an empty optional, which equals no number.
        if (Record::toInt(Record::field(r, "regionId")) == regionId) return true;
    }
    return false;
}

bool MallData::isInRegionLocation(int regionId, int location) const {
    for (const Json& r : getRegionInfos()) {
        if (Record::toInt(Record::field(r, "regionId")) == regionId &&
            Record::toInt(Record::field(r, "location")) == location)
            return true;
    }
    return false;
}

// The first fitting entry wins, and 1 stands for both no entry and no sort value. With region 3 at
// location 1 sorted 5 and at location 2 sorted 8, no location gives 5, location 2 gives 8 and
// location 9 gives 1.
int MallData::getRegionSortId(int regionId, std::optional<int> location) const {
    for (const Json& r : getRegionInfos()) {
        if (Record::toInt(Record::field(r, "regionId")) != regionId) continue;
        if (location && Record::toInt(Record::field(r, "location")) != *location) continue;
        return Record::integer(r, "sortId", 1);
    }
    return 1;
}

// The pointer leads into the item vector, so it must not be kept across a reload, which may
// rebuild the items.
const MallItemData* MallData::getFirstGainItem() const {
    return gainItems_.empty() ? nullptr : &gainItems_.front();
}

const MallItemData* MallData::getFirstCostItem() const {
    return costItems_.empty() ? nullptr : &costItems_.front();
}

MallItemData* MallData::getFirstCostItem() {
    return costItems_.empty() ? nullptr : &costItems_.front();
}

int MallData::getFirstGainItemId() const {
    return gainItems_.empty() ? -1 : gainItems_.front().getItemId();
}

int MallData::getFirstCostItemId() const {
    return costItems_.empty() ? -1 : costItems_.front().getItemId();
}

const MallItemData* MallData::getCostItemById(int itemId) const {
    for (const MallItemData& item : costItems_) {
        if (item.getItemId() == itemId) return &item;
    }
    return nullptr;
}

MallItemData* MallData::getCostItemById(int itemId) {
    // as_const picks the const overload; without it the function would call itself forever.
    // Casting const away is allowed because this object is not const here.
    return const_cast<MallItemData*>(std::as_const(*this).getCostItemById(itemId));
}

double MallData::getPrice() const {
    const MallItemData* money = getCostItemById(kRmbId);
    return money ? static_cast<double>(money->getNum()) / 100 : kNoPrice;
}

std::string MallData::getPriceText() const {
    const MallItemData* money = getCostItemById(kRmbId);
    // The text is made from whole fen rather than from getPrice, so no floating-point rounding can
    // show in it.
    return money ? yuanText(money->getNum()) : std::to_string(kNoPrice);
}

std::string MallData::getCostPriceText() const {
    const MallItemData* money = getCostItemById(kRmbId);
    return money ? yuanText(money->getCostNum()) : std::to_string(kNoPrice);
}

std::string MallData::yuanText(int64_t fen) {
    const bool negative = fen < 0;
    // Negating in unsigned arithmetic keeps the smallest int64_t from overflowing.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(fen) : static_cast<uint64_t>(fen);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
    const uint64_t cents = magnitude % 100;
    if (cents == 0) return text;
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02llu", static_cast<unsigned long long>(cents));
    std::string decimals = buf;
    // Drops one closing zero: 1250 gives "12.5", 1205 gives "12.05" and -5 gives "-0.05". Whole
    // amounts such as 1200 have already left as "12".
    if (decimals.back() == '0') decimals.pop_back();
    return text + "." + decimals;
}

bool MallData::isAttiredGoods() const {
    return Record::integer(serverData_, "attiredType", 0) != 0;
}

bool MallData::isAttiredForever() const {
    return Record::boolean(serverData_, "isAttiredForever");
}

int MallData::getAttiredTableType() const {
    return Record::integer(serverData_, "attiredTableType", 1);
}

// A label holding a web address is returned as it is. The word "left" stands for the activity's
// icon while it runs; "right" is answered by getCornerIcon, so the two never both show that icon.
std::optional<std::string> MallData::getLabel() const {
    const std::string label = Record::text(serverData_, "label");
    if (label.find("http") != std::string::npos) return label;
    if (label == "left" && isInActivity()) return act_.icon;
    return std::nullopt;
}

std::optional<std::string> MallData::getCornerIcon() const {
    if (Record::text(serverData_, "label") == "right" && isInActivity()) return act_.icon;
    return std::nullopt;
}

bool MallData::isInActivity() const {
    // Without an activity there is no time to read.
    return act_.held && inActivityAt(TimeUtils::getServerTime());
}

// Takes the time as an argument so that getActLeftTime can test and subtract with the same
// reading.
bool MallData::inActivityAt(int64_t now) const {
    if (!act_.held) return false;
    // A missing begin reads as now and has started; a missing end reads as now and is over, as the
    // end is exclusive. Begin 100 and end 200 run from 100 to 199.
    if (timeOr(act_.begin, now) > now || timeOr(act_.end, now) <= now) return false;
    const int64_t total = act_.totalNum.value_or(kUnlimited);
    // A sold-out activity has ended too: total 10 with 10 taken is no longer running, while -1
    // never runs out.
    return total == kUnlimited || total > act_.curNum;
}

int64_t MallData::getActLeftTime() const {
    const int64_t now = TimeUtils::getServerTime();
    // Inside a running activity the end lies after now, so the answer is above zero there, and 0
    // means none runs.
    return inActivityAt(now) ? timeOr(act_.end, now) - now : 0;
}

std::string MallData::getActLeftTimeDes() const {
    if (!isInActivity()) return {};
    const int64_t left = getActLeftTime();
    // Exactly one day left already reads in days; below that the time format takes over.
    if (left >= TimeUtils::DAY_SEC) return "活动剩余时间：" + std::to_string(TimeUtils::timeOffsetToDay(left)) + "天";
    return "活动剩余时间：" + TimeUtils::offsetTimeFormat(left, false);
}

// Nothing means that no activity runs or that it came without a total; -1 means it sets no limit.
// Callers pass in whether it runs, so one time reading can serve several questions.
std::optional<int64_t> MallData::runningActivityTotal(bool inActivity) const {
    if (!inActivity || !act_.hasTotalNum) return std::nullopt;
    return act_.totalNum.value_or(kUnlimited);
}

bool MallData::isLimitGood() const {
    // A running activity with a total decides alone: with -1 the goods counts as unlimited even
    // when the player's own limit is set.
    if (const std::optional<int64_t> total = runningActivityTotal(isInActivity())) return *total != kUnlimited;
    return limit_.held && limit_.limitType > 0;
}

// Chooses between activity and purchase limit just as getTotalBuy does; the two must stay alike,
// since getBuyCountDesc prints them as one pair such as "(3/10)".
int64_t MallData::getBuyCount() const {
    return isInActivity() ? act_.curNum : limit_.num.value_or(0);
}

int64_t MallData::getTotalBuy() const {
    return isInActivity() ? act_.totalNum.value_or(0) : limit_.totalNum.value_or(0);
}

std::string MallData::getBuyCountDesc() const {
    return "(" + std::to_string(getBuyCount()) + "/" + std::to_string(getTotalBuy()) + ")";
}

// `head` + "限购" + total + "个" + the count text (the activity's while it runs), written into
// one string: a goods cell asks for it at every redraw.
std::string MallData::limitText(std::string head, int64_t total, bool inActivity) const {
    const int64_t bought = inActivity ? act_.curNum : limit_.num.value_or(0);
    const int64_t allowed = inActivity ? act_.totalNum.value_or(0) : limit_.totalNum.value_or(0);
    std::string text = std::move(head);
    text.reserve(48);
    text += "限购";
    text += std::to_string(total);
    text += "个(";
    text += std::to_string(bought);
    text += '/';
    text += std::to_string(allowed);
    text += ')';
    return text;
}

std::string MallData::getLimitDes() const {
    // Read once and passed on, so that the total and the counts in the text come from the same
    // source even if the activity ends meanwhile.
    const bool inActivity = isInActivity();
    if (const std::optional<int64_t> total = runningActivityTotal(inActivity); total && *total != kUnlimited)
        return limitText({}, *total, inActivity);
    if (!limit_.held) return {};
    // Limit type 1 over 1 day, with 5 allowed and 2 bought and no activity, reads "每1天限购5个(2/5)";
    // other types have no head.
    std::string head = limit_.limitType == 1 ? "每" + std::to_string(limit_.days) + "天" : std::string();
    return limitText(std::move(head), limit_.totalNum.value_or(0), inActivity);
}

bool MallData::isLevelLimit() const {
    return Record::boolean(serverData_, "levelLimit");
}

std::string MallData::getLevelDesc() const {
    if (!isLevelLimit()) return {};
    const std::string lo = std::to_string(Record::int64(serverData_, "minLevel"));
    const std::string hi = std::to_string(Record::int64(serverData_, "maxLevel"));
    // Equal bounds are written once: 5 and 5 give "仅限等级5级用户购买", 5 and 10 give the range "5-10".
    return lo == hi ? "仅限等级" + lo + "级用户购买" : "仅限等级" + lo + "-" + hi + "级用户购买";
}

int64_t MallData::getMaxCount() const {
    int64_t most = allowances_.capacity == kUnlimited ? kDefaultMaxCount : allowances_.capacity;
    for (const int64_t limit : {allowances_.dailyLimit, allowances_.totalLimit}) {
        // -1 means no limit and has to be skipped, as it would win every minimum.
        if (limit != kUnlimited) most = std::min(most, limit);
    }
    // Counts only when both numbers came. Capacity 30, daily limit 20 and a player limit of 10
    // with 4 bought give 30, then 20, then 6; a running activity with total 50 and 10 taken makes
    // it 40.
    if (limit_.hasNum && limit_.hasTotalNum)
        most = std::min(most, limit_.totalNum.value_or(0) - limit_.num.value_or(0));
    // An activity's own allowance replaces the others while it runs, also when it is larger.
    if (const std::optional<int64_t> total = runningActivityTotal(isInActivity()); total && *total > kUnlimited)
        most = *total - act_.curNum;
    return most;
}
