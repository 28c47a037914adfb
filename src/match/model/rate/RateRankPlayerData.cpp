/*
 * Answers for one leader board row from two pieces of JSON: row_ for what each row carries, own_
 * for the player's own details. Without own_, the number and text getters read an empty object and
 * so give their usual defaults.
 */
#include "match/model/rate/RateRankPlayerData.h"

#include "common/config/ResConfig.h"
#include "core/util/TimeUtils.h"
#include "match/model/base/MatchFields.h"
#include "record/Record.h"

namespace {

// A reference to a static object lets `own_ ? *own_ : noDetails()` pick a source without copying
// any JSON.
const Json& noDetails() {
    static const Json none = Json::object();
    return none;
}

}  // namespace

RateRankPlayerData::RateRankPlayerData(const Json& row, std::optional<Json> own) : own_(std::move(own)) {
    const Json* inner = Record::find(row, "rankInfo");
    // Copies the chosen part, so the row does not depend on the reply it came from. {"rankInfo":
    // {"rank": 3}} is stored as {"rank": 3}, and a flat {"rank": 3} is stored as it is.
    row_ = inner && inner->is_object() ? *inner : row;
}

std::string RateRankPlayerData::getName() const {
    return MatchFields::text(row_, "nickName");
}

std::string RateRankPlayerData::getLocation() const {
    return MatchFields::text(row_, "location", "未授权定位");
}

std::string RateRankPlayerData::getHead() const {
    return MatchFields::text(row_, "avatar", ResConfig::COMMON_DEFAULT_HEAD);
}

Json RateRankPlayerData::getHeadFrame() const {
    return Record::field(row_, "avatarFrame");
}

int64_t RateRankPlayerData::getScore() const {
    return MatchFields::int64(row_, "abilityScore", 0);
}

int RateRankPlayerData::getRank() const {
    return MatchFields::integer(row_, "rank", 0);
}

std::string RateRankPlayerData::getRoomName() const {
    return MatchFields::text(own_ ? *own_ : noDetails(), "matchRoomName");
}

int RateRankPlayerData::getGameCount() const {
    return MatchFields::integer(own_ ? *own_ : noDetails(), "gameCount", 0);
}

int64_t RateRankPlayerData::getBestScore() const {
    return MatchFields::int64(own_ ? *own_ : noDetails(), "maxAbilityScore", 0);
}

std::string RateRankPlayerData::getBestTimeDesc() const {
    const int64_t time = MatchFields::int64(own_ ? *own_ : noDetails(), "time", 0);
    // The brackets are added only around a real time, so a missing one leaves no empty pair.
    return time > 0 ? "（" + TimeUtils::getServerTimeFormat(time) + "）" : std::string();
}

std::optional<std::string> RateRankPlayerData::getBestCardInfo() const {
    // Keeps two cases apart: no own details gives nullopt, own details without cardsInfo give an
    // empty string.
    if (!own_) return std::nullopt;
    return MatchFields::text(*own_, "cardsInfo");
}
