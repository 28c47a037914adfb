#include "match/model/base/MatchBaseRoomData.h"

#include "match/model/base/MatchFields.h"
#include "record/Record.h"

MatchBaseRoomData::MatchBaseRoomData(Json record, int index) : record_(std::move(record)), index_(index) {
    processFees(MatchFields::list(record_, "fees"));
    processAwards(MatchFields::list(record_, "awards"));
}

void MatchBaseRoomData::processFees(const Json& list) {
    feesByType_.clear();
    fees_.clear();
    for (const Json& fee : Record::asList(list)) fees_.emplace_back(fee);
    // The groups point into the list, so they are made once the list stops growing.
    for (const MatchFeeData& fee : fees_) feesByType_[fee.getFeeType()].push_back(&fee);
}

void MatchBaseRoomData::processAwards(const Json& list) {
    awardsByType_.clear();
    awards_.clear();
    for (const Json& award : Record::asList(list)) awards_.emplace_back(award);
    for (const MatchAwardData& award : awards_) awardsByType_[award.getAwardType()].push_back(&award);
}

const std::vector<const MatchFeeData*>* MatchBaseRoomData::getFeeData(int feeType) const {
    const auto it = feesByType_.find(feeType);
    return it == feesByType_.end() ? nullptr : &it->second;
}

const std::vector<const MatchAwardData*>* MatchBaseRoomData::getAwardData(int awardType) const {
    const auto it = awardsByType_.find(awardType);
    return it == awardsByType_.end() ? nullptr : &it->second;
}

std::string MatchBaseRoomData::getMatchRoomDataId() const {
    return MatchFields::id(record_, "matchRoomDataId");
}

std::string MatchBaseRoomData::getMatchId() const {
    return MatchFields::id(record_, "matchId");
}

std::string MatchBaseRoomData::getName() const {
    return MatchFields::text(record_, "name");
}

std::string MatchBaseRoomData::getMatchDetail() const {
    return MatchFields::text(record_, "matchDetail");
}

const Json* MatchBaseRoomData::getMatchRoomConfig() const {
    return Record::find(record_, "gameConfig");
}

int MatchBaseRoomData::getMatchType() const {
    return MatchFields::integer(record_, "type", -1);
}

int MatchBaseRoomData::getOnlineNum() const {
    return MatchFields::integer(record_, "onlinePlayerCount", 0);
}

std::string MatchBaseRoomData::getGameGroup() const {
    return MatchFields::text(record_, "game");
}

std::string MatchBaseRoomData::getRankKey() const {
    return MatchFields::text(record_, "rankKey");
}

const Json& MatchBaseRoomData::getIcons() const {
    return MatchFields::list(record_, "icons");
}
