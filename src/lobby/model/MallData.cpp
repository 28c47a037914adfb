#include "lobby/model/MallData.h"

#include <algorithm>
#include <cstdio>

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
    if (std::sscanf(text->c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    return TimeUtils::changeToUnix(*text);
}

int64_t timeOr(const std::optional<int64_t>& t, int64_t now) {
    return t ? *t : now;
}

}  // namespace

MallData::MallData(Json serverData) : serverData_(std::move(serverData)) {
    buildItems();
}

std::unique_ptr<MallData> MallData::copy() const {
    auto other = std::make_unique<MallData>(serverData_);
    other->payData_ = payData_;
    other->activity_ = activity_;
    other->begin_ = begin_;
    other->end_ = end_;
    other->willBuyCount_ = willBuyCount_;
    for (size_t i = 0; i < gainItems_.size(); ++i) other->gainItems_[i]->updateConfig(gainItems_[i]->configData());
    for (size_t i = 0; i < costItems_.size(); ++i) {
        other->costItems_[i]->updateConfig(costItems_[i]->configData());
        other->costItems_[i]->updateDiscount(costItems_[i]->getDiscountHundredths() / 100.0);
    }
    return other;
}

void MallData::buildItems() {
    gainItems_.clear();
    costItems_.clear();
    giveItems_.clear();
    queryList_.clear();
    auto query = [this](const MallItemData& item) {
        const int id = item.getItemId();
        if (std::find(queryList_.begin(), queryList_.end(), id) == queryList_.end()) queryList_.push_back(id);
    };
    for (const Json& amount : Record::list(serverData_, "gainItem")) {
        gainItems_.push_back(std::make_unique<MallItemData>(amount, nullptr));
        query(*gainItems_.back());
    }
    for (const Json& amount : Record::list(serverData_, "costItem")) {
        costItems_.push_back(std::make_unique<MallItemData>(amount, this));
        query(*costItems_.back());
    }
}

void MallData::updateServerData(Json serverData) {
    serverData_ = std::move(serverData);
}

void MallData::setWillBuyCount(std::optional<int> count) {
    willBuyCount_ = count ? *count : 1;
}

void MallData::updatePayData(Json limit) {
    payData_ = std::move(limit);
}

void MallData::updateActivityData(Json activity) {
    giveItems_.clear();
    activity_ = std::move(activity);
    begin_ = readLocalTime(Record::field(activity_, "beginTime"));
    end_ = readLocalTime(Record::field(activity_, "endTime"));
    const std::optional<double> factor =
        isInActivity() ? Record::toNumber(Record::field(activity_, "discount")) : std::nullopt;
    for (const auto& item : costItems_) item->updateDiscount(factor);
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
    return Record::int64(serverData_, "capacity", kUnlimited);
}

const Json& MallData::getRegionInfos() const {
    return Record::list(serverData_, "region");
}

bool MallData::isExsitInRegion(int regionId) const {
    for (const Json& r : getRegionInfos()) {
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

int MallData::getRegionSortId(int regionId, std::optional<int> location) const {
    for (const Json& r : getRegionInfos()) {
        if (Record::toInt(Record::field(r, "regionId")) != regionId) continue;
        if (location && Record::toInt(Record::field(r, "location")) != *location) continue;
        return Record::integer(r, "sortId", 1);
    }
    return 1;
}

MallItemData* MallData::getFirstGainItem() const {
    return gainItems_.empty() ? nullptr : gainItems_.front().get();
}

MallItemData* MallData::getFirstCostItem() const {
    return costItems_.empty() ? nullptr : costItems_.front().get();
}

int MallData::getFirstGainItemId() const {
    return gainItems_.empty() ? -1 : gainItems_.front()->getItemId();
}

int MallData::getFirstCostItemId() const {
    return costItems_.empty() ? -1 : costItems_.front()->getItemId();
}

MallItemData* MallData::getCostItemById(int itemId) const {
    for (const auto& item : costItems_) {
        if (item->getItemId() == itemId) return item.get();
    }
    return nullptr;
}

double MallData::getPrice() const {
    const MallItemData* money = getCostItemById(kRmbId);
    return money ? static_cast<double>(money->getNum()) / 100 : kNoPrice;
}

std::string MallData::getPriceText() const {
    const MallItemData* money = getCostItemById(kRmbId);
    return money ? yuanText(money->getNum()) : std::to_string(kNoPrice);
}

std::string MallData::yuanText(int64_t fen) {
    const bool negative = fen < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(fen) : static_cast<uint64_t>(fen);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
    const uint64_t cents = magnitude % 100;
    if (cents == 0) return text;
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02llu", static_cast<unsigned long long>(cents));
    std::string decimals = buf;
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

std::optional<std::string> MallData::getLabel() const {
    const std::string label = Record::text(serverData_, "label");
    if (label.find("http") != std::string::npos) return label;
    if (label == "left" && isInActivity()) return Record::text(activity_, "icon");
    return std::nullopt;
}

std::optional<std::string> MallData::getCornerIcon() const {
    if (Record::text(serverData_, "label") == "right" && isInActivity()) return Record::text(activity_, "icon");
    return std::nullopt;
}

bool MallData::isInActivity() const {
    if (!activity_.is_object()) return false;
    const int64_t now = TimeUtils::getServerTime();
    if (timeOr(begin_, now) > now || timeOr(end_, now) <= now) return false;
    const int64_t total = Record::int64(activity_, "totalNum", kUnlimited);
    return total == kUnlimited || total > Record::int64(activity_, "curNum", 0);
}

int64_t MallData::getActLeftTime() const {
    if (!isInActivity()) return 0;
    const int64_t now = TimeUtils::getServerTime();
    return timeOr(end_, now) - now;
}

std::string MallData::getActLeftTimeDes() const {
    if (!isInActivity()) return {};
    const int64_t left = getActLeftTime();
    if (left >= TimeUtils::DAY_SEC) return "活动剩余时间：" + std::to_string(TimeUtils::timeOffsetToDay(left)) + "天";
    return "活动剩余时间：" + TimeUtils::offsetTimeFormat(left, false);
}

std::optional<int64_t> MallData::runningActivityTotal() const {
    if (!isInActivity() || !Record::find(activity_, "totalNum")) return std::nullopt;
    return Record::int64(activity_, "totalNum", kUnlimited);
}

bool MallData::isLimitGood() const {
    if (const std::optional<int64_t> total = runningActivityTotal()) return *total != kUnlimited;
    return payData_.is_object() && Record::integer(payData_, "limitType") > 0;
}

int64_t MallData::getBuyCount() const {
    if (isInActivity()) return Record::int64(activity_, "curNum");
    return Record::int64(payData_, "num");
}

int64_t MallData::getTotalBuy() const {
    if (isInActivity()) return Record::int64(activity_, "totalNum");
    return Record::int64(payData_, "totalNum");
}

std::string MallData::getBuyCountDesc() const {
    return "(" + std::to_string(getBuyCount()) + "/" + std::to_string(getTotalBuy()) + ")";
}

std::string MallData::getLimitDes() const {
    if (const std::optional<int64_t> total = runningActivityTotal(); total && *total != kUnlimited)
        return "限购" + std::to_string(*total) + "个" + getBuyCountDesc();
    if (!payData_.is_object()) return {};
    const std::string total = std::to_string(Record::int64(payData_, "totalNum"));
    if (Record::integer(payData_, "limitType") == 1)
        return "每" + std::to_string(Record::int64(payData_, "days")) + "天限购" + total + "个" + getBuyCountDesc();
    return "限购" + total + "个" + getBuyCountDesc();
}

bool MallData::isLevelLimit() const {
    return Record::boolean(serverData_, "levelLimit");
}

std::string MallData::getLevelDesc() const {
    if (!isLevelLimit()) return {};
    const std::string lo = std::to_string(Record::int64(serverData_, "minLevel"));
    const std::string hi = std::to_string(Record::int64(serverData_, "maxLevel"));
    return lo == hi ? "仅限等级" + lo + "级用户购买" : "仅限等级" + lo + "-" + hi + "级用户购买";
}

int64_t MallData::getMaxCount() const {
    const int64_t capacity = getCapacity();
    int64_t most = capacity == kUnlimited ? kDefaultMaxCount : capacity;
    for (const char* key : {"dailyLimit", "totalLimit"}) {
        const int64_t limit = Record::int64(serverData_, key, kUnlimited);
        if (limit != kUnlimited) most = std::min(most, limit);
    }
    if (Record::find(payData_, "num") && Record::find(payData_, "totalNum"))
        most = std::min(most, Record::int64(payData_, "totalNum") - Record::int64(payData_, "num"));
    // An activity's own allowance replaces the others while it runs, also when it is larger.
    if (const std::optional<int64_t> total = runningActivityTotal(); total && *total > kUnlimited)
        most = *total - Record::int64(activity_, "curNum");
    return most;
}
