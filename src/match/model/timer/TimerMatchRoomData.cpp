/*
 * Keeps one timed room's record together with the parts read from it. The constructor and
 * updateServerData fill those parts through readState, readHistory and readPlan. An update first
 * merges the new record into own_, then rebuilds only what the merge reports as changed. The
 * history and the plan read from own_ in place, so the merge must set them apart before their
 * fields go. The props sit outside the record, and an update does not touch them.
 */
#include "match/model/timer/TimerMatchRoomData.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "common/config/StatusCodeEnums.h"
#include "common/controller/ItemController.h"
#include "core/Global.h"
#include "match/config/MatchEnums.h"
#include "match/model/base/MatchFields.h"
#include "record/Record.h"

namespace {

const Json* firstCost(const MatchFeeData& fee) {
    const Json& costs = fee.getFeeCost();
    return costs.empty() ? nullptr : &costs[0];
}

}  // namespace

TimerMatchRoomData::TimerMatchRoomData(Json record, int index)
    : TimerMatchRoomData(std::make_shared<Json>(std::move(record)), index) {}

// The base gets a read-only pointer to the same Json that own_ may write, so a merge through own_
// also shows in getServerData(). Bases are built before members, so the record is copied there
// first and moved only afterwards.
TimerMatchRoomData::TimerMatchRoomData(std::shared_ptr<Json> record, int index)
    : MatchBaseRoomData(std::shared_ptr<const Json>(record), index), own_(std::move(record)) {
    readState();
    readHistory();
    readPlan();
}

void TimerMatchRoomData::updateServerData(Json record) {
    // Merging comes first, because the steps below read the merged record; a key that the merge
    // dropped counts as changed too.
    const std::vector<std::string> changed = mergeRecord(std::move(record));
    const auto hasChanged = [&changed](std::string_view key) {
        return std::find(changed.begin(), changed.end(), key) != changed.end();
    };
    if (hasChanged("fees")) processFees(MatchFields::list(getServerData(), "fees"));
    if (hasChanged("awards")) {
        // The rank awards point into the awards rebuilt here.
        rankAwards_.clear();
        processAwards(MatchFields::list(getServerData(), "awards"));
    }
    if (hasChanged("recordInfo")) readHistory();
    // A rebuilt plan has new round objects, so a pointer got earlier from getRoundConfigByIndex
    // must not be used after an update.
    if (hasChanged("roundConfig")) readPlan();
    // Runs even when no key changed, since addPlayerCount may have moved the count away from the
    // record: with 10 in the record and 11 after a local sign-up, a reply that still says 10
    // brings it back to 10.
    readState();
}

// Example: a room {a: 1, b: 2} given {b: 3, c: 4} loses a, takes b as 3 and gains c, and all three
// keys are returned; had b come as 2, it would not be listed.
std::vector<std::string> TimerMatchRoomData::mergeRecord(Json&& record) {
    // A history or plan the new record lacks stays, read from a copy of its own.
    if (Record::find(*own_, "recordInfo") && !Record::find(record, "recordInfo"))
        history_.updateServerData(keepApart("recordInfo"));
    if (Record::find(*own_, "roundConfig") && !Record::find(record, "roundConfig"))
        plan_ = TimerRoundConfigData(keepApart("roundConfig"));
    Json& mine = *own_;
    // Unless both are objects there are no fields to compare, so the record is replaced whole and
    // the four keys that parts are built from are reported as changed.
    if (!mine.is_object() || !record.is_object()) {
        mine = std::move(record);
        return {"fees", "awards", "recordInfo", "roundConfig"};
    }
    std::vector<std::string> changed;
    auto& fields = mine.get_ref<Json::object_t&>();
    auto& fresh = record.get_ref<Json::object_t&>();
    for (auto it = fields.begin(); it != fields.end();) {
        if (fresh.count(it->first)) {
            ++it;
            continue;
        }
        changed.push_back(it->first);
        Record::release(it->second);
        it = fields.erase(it);
    }
    for (auto& [key, value] : fresh) {
        const auto it = fields.find(key);
        if (it == fields.end()) {
            changed.push_back(key);
            fields.emplace(key, std::move(value));
        } else if (Record::absorb(it->second, std::move(value))) {
            // Compared and taken in one walk: the reply's copy of what the room holds goes
            // while it is still warm.
            changed.push_back(key);
        }
    }
    return changed;
}

// Leaves a null under the key in own_, so it suits only a field that the merge is about to erase
// or overwrite.
std::shared_ptr<const Json> TimerMatchRoomData::keepApart(const char* key) {
    // Moving the value keeps its elements where they are: what points into them stays valid.
    return std::make_shared<const Json>(std::move((*own_)[key]));
}

void TimerMatchRoomData::readState() {
    const Json& r = getServerData();
    // A record without `playerCount` clears the count, and getPlayerCount() then gives 0, while
    // status_ below keeps its last value.
    playerCount_ = Record::toInt(Record::field(r, "playerCount"));
    if (const std::optional<int> bits = Record::toInt(Record::field(r, "playerStatus"))) {
        using namespace MatchEnums;
        status_ = (*bits & (SERVER_STATUS::SINGUP | SERVER_STATUS::GAMEING)) ? PLAYER_STATUS::SIGNUP
                                                                             : PLAYER_STATUS::UNSIGNUP;
    }
}

void TimerMatchRoomData::readHistory() {
    if (const Json* info = Record::find(getServerData(), "recordInfo")) history_.updateServerData(sharedPart(*info));
}

void TimerMatchRoomData::readPlan() {
    if (const Json* plan = Record::find(getServerData(), "roundConfig"))
        plan_ = TimerRoundConfigData(sharedPart(*plan));
}

std::string TimerMatchRoomData::getMatchRoomId() const {
    return MatchFields::id(getServerData(), "matchRoomId");
}

int64_t TimerMatchRoomData::getStartTime() const {
    return MatchFields::int64(getServerData(), "startTime");
}

void TimerMatchRoomData::addPlayerCount() {
    if (playerCount_) ++*playerCount_;
}

void TimerMatchRoomData::redPlayerCount() {
    if (playerCount_ && *playerCount_ > 0) --*playerCount_;
}

const Json& TimerMatchRoomData::getAdList() const {
    return MatchFields::list(getServerData(), "images");
}

int TimerMatchRoomData::getReviveTime() const {
    return MatchFields::integer(getServerData(), "avoidRelegationDuration");
}

std::vector<const MatchFeeData*> TimerMatchRoomData::getTimerSignUpCosts() const {
    const auto* fees = getFeeData(MatchEnums::FeeType::SIGNUP);
    return fees ? *fees : std::vector<const MatchFeeData*>{};
}

std::optional<Json> TimerMatchRoomData::getReviveCost(const HeldCount& held) const {
    const auto* fees = getFeeData(MatchEnums::FeeType::AVOIDRELEGATION);
    if (!fees || fees->empty()) return std::nullopt;
    for (const MatchFeeData* fee : *fees) {
        const Json* cost = firstCost(*fee);
        // Holding exactly the amount pays it, as the sign-up and revive screens count.
        if (cost && held(Record::integer(*cost, "itemId")) >= Record::int64(*cost, "amount")) return *cost;
    }
    // No fee can be paid, so one is chosen to show. The search starts at 1 because the first fee
    // is the last resort anyway, and later matches overwrite earlier ones: with coin gold at
    // positions 1 and 2, the cost at 2 is returned.
    const Json* coinGold = nullptr;
    for (std::size_t i = 1; i < fees->size(); ++i) {
        const Json* cost = firstCost(*(*fees)[i]);
        if (cost && Record::integer(*cost, "itemId", -1) == ItemController::COINGOLD_ID) coinGold = cost;
    }
    if (coinGold) return *coinGold;
    const Json* first = firstCost(*fees->front());
    // An empty object when the first fee lists no cost, because returning nothing would mean that
    // reviving is free.
    return first ? std::optional<Json>(*first) : std::optional<Json>(Json::object());
}

std::optional<Json> TimerMatchRoomData::getReviveCost() const {
    const ItemController* items = ItemController::find();
    return getReviveCost([items](int id) { return items ? items->getItemCount(id) : 0; });
}

const std::vector<const MatchAwardData*>& TimerMatchRoomData::getRankAwards() {
    // Filled on first use and again after an awards update has cleared it; while there are no rank
    // awards, each call looks again.
    if (rankAwards_.empty())
        if (const auto* awards = getAwardData(MatchEnums::awardType::RANK)) rankAwards_ = *awards;
    return rankAwards_;
}

std::optional<std::string> TimerMatchRoomData::getLimitMessage(const ItemName& nameOf) const {
    const Json& reasons = MatchFields::list(getServerData(), "interfaceStatus");
    if (reasons.empty()) return std::nullopt;
    const Json& reason = reasons[0];
    const int status = Record::integer(reason, "statusCode");
    namespace S = StatusCodeEnums::statusCode;
    if (status == S::checkItemOverLimit) {
        // The last argument turns exceptions off, so bad text comes back as a discarded value, and
        // the messages by status below are used instead.
        const Json limit = Json::parse(Record::text(reason, "data"), nullptr, false);
        if (limit.is_discarded() || !limit.is_object()) {
            printLog("TimerMatch", "limit data of status %d is not JSON, read as absent", status);
        } else {
            const std::string name = nameOf(Record::integer(limit, "itemId"));
            const Json& range = Record::list(limit, "amountLimit");
            // An `amountLimit` of [5, 20] is shown as 5~20; a bound the list does not have is
            // shown as 0.
            const std::string low = range.size() > 0 ? Record::asText(range[0], "0") : "0";
            const std::string high = range.size() > 1 ? Record::asText(range[1], "0") : "0";
            return formatString("您当前持有%s数量不符合要求无法报名。\n%s数量要求：%s~%s", name.c_str(), name.c_str(),
                                low.c_str(), high.c_str());
        }
    }
    if (status == S::checkChannelFailed || status == S::checkAgentFailed || status == S::checkWhiteListFailed)
        return std::string("您不属于比赛特邀用户，无法参赛");
    if (auto text = StatusCodeEnums::statusCodeMsg(status)) return text;
    return formatString("报名限制条件：%d", status);
}

std::optional<std::string> TimerMatchRoomData::getLimitMessage() const {
    const ItemController* items = ItemController::find();
    return getLimitMessage([items](int id) {
        const Json* config = items ? items->getItemConfigByID(id) : nullptr;
        return config ? Record::text(*config, "name", std::to_string(id)) : std::to_string(id);
    });
}

int TimerMatchRoomData::getCurRound() const {
    return Record::integer(props_, "round", 1);
}

std::optional<int> TimerMatchRoomData::getPlayerRank() const {
    return Record::toInt(Record::field(props_, "rank"));
}

std::optional<int> TimerMatchRoomData::getRankAtTable() const {
    return Record::toInt(Record::field(props_, "rankAtTable"));
}

Json TimerMatchRoomData::getDeskInfo() const {
    // Without a round in the props this is round 1; a round beyond the plan gives a null pointer,
    // and `types` is then null.
    const TimerRoundConfigItemData* round = getRoundConfigByIndex(getCurRound());
    // Missing numbers become JSON null, so the five keys are present in every result.
    const auto orNull = [](const std::optional<int>& v) { return v ? Json(*v) : Json(); };
    return {{"types", round ? orNull(round->getType()) : Json()},
            {"rank", orNull(getPlayerRank())},
            {"name", getName()},
            {"playerCount", getPlayerCount()},
            {"rankAtTable", orNull(getRankAtTable())}};
}
