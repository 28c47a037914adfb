/*
 * Gives typed access to one room's record and builds its fee and award lists. Both lists follow
 * the same path: shareList finds an owner for the JSON list, one object is made per entry, and
 * then pointers to these objects are grouped by type. The plain getters read the record on each
 * call.
 */
#include "match/model/base/MatchBaseRoomData.h"

#include "match/model/base/MatchFields.h"
#include "record/Record.h"

// A null pointer is replaced by an empty JSON value, so the getters can dereference `record_`
// without a check.
MatchBaseRoomData::MatchBaseRoomData(std::shared_ptr<const Json> record, int index)
    : record_(record ? std::move(record) : std::make_shared<const Json>()), index_(index) {
    processFees(MatchFields::list(*record_, "fees"));
    processAwards(MatchFields::list(*record_, "awards"));
}

MatchBaseRoomData::MatchBaseRoomData(Json record, int index)
    : MatchBaseRoomData(std::make_shared<const Json>(std::move(record)), index) {}

// Compares addresses, not contents: an equal list held elsewhere is still copied, since this
// record would not keep it alive.
std::shared_ptr<const Json> MatchBaseRoomData::shareList(const Json& list) const {
    for (const char* key : {"fees", "awards"})
        if (Record::find(*record_, key) == &list) return std::shared_ptr<const Json>(record_, &list);
    return std::make_shared<const Json>(list);
}

// Replaces the whole list, so pointers taken earlier from getFeeData or getFees no longer hold
// after it. Fees of types 1, 2, 1 give group 1 the first and third fee and group 2 the second.
void MatchBaseRoomData::processFees(const Json& list) {
    feesByType_.clear();
    fees_.clear();
    const std::shared_ptr<const Json> held = shareList(list);
    fees_.reserve(Record::asList(*held).size());
    // Each fee co-owns `held`, so a copied list lives on after this method returns.
    for (const Json& fee : Record::asList(*held)) fees_.emplace_back(std::shared_ptr<const Json>(held, &fee));
    // The groups point into the list, so they are made once the list stops growing.
    for (const MatchFeeData& fee : fees_) feesByType_[fee.getFeeType()].push_back(&fee);
}

// Works as processFees does, with the same loss of earlier award pointers. The groups must be
// filled after the last emplace_back, as they hold addresses of elements in `awards_`.
void MatchBaseRoomData::processAwards(const Json& list) {
    awardsByType_.clear();
    awards_.clear();
    const std::shared_ptr<const Json> held = shareList(list);
    awards_.reserve(Record::asList(*held).size());
    for (const Json& award : Record::asList(*held)) awards_.emplace_back(std::shared_ptr<const Json>(held, &award));
    for (const MatchAwardData& award : awards_) awardsByType_[award.getAwardType()].push_back(&award);
}

// The vector belongs to the room and must not be kept past the next processFees.
const std::vector<const MatchFeeData*>* MatchBaseRoomData::getFeeData(int feeType) const {
    const auto it = feesByType_.find(feeType);
    return it == feesByType_.end() ? nullptr : &it->second;
}

const std::vector<const MatchAwardData*>* MatchBaseRoomData::getAwardData(int awardType) const {
    const auto it = awardsByType_.find(awardType);
    return it == awardsByType_.end() ? nullptr : &it->second;
}

std::string MatchBaseRoomData::getMatchRoomDataId() const {
    return MatchFields::id(*record_, "matchRoomDataId");
}

std::string MatchBaseRoomData::getMatchId() const {
    return MatchFields::id(*record_, "matchId");
}

std::string MatchBaseRoomData::getName() const {
    return MatchFields::text(*record_, "name");
}

std::string MatchBaseRoomData::getMatchDetail() const {
    return MatchFields::text(*record_, "matchDetail");
}

// Points into the record, so it is valid as long as the room is.
const Json* MatchBaseRoomData::getMatchRoomConfig() const {
    return Record::find(*record_, "gameConfig");
}

// The fallback is -1 here, so a missing type stays distinct from a type 0.
int MatchBaseRoomData::getMatchType() const {
    return MatchFields::integer(*record_, "type", -1);
}

int MatchBaseRoomData::getOnlineNum() const {
    return MatchFields::integer(*record_, "onlinePlayerCount", 0);
}

std::string MatchBaseRoomData::getGameGroup() const {
    return MatchFields::text(*record_, "game");
}

std::string MatchBaseRoomData::getRankKey() const {
    return MatchFields::text(*record_, "rankKey");
}

const Json& MatchBaseRoomData::getIcons() const {
    return MatchFields::list(*record_, "icons");
}
