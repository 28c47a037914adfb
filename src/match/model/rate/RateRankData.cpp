/*
 * Keeps a leader board reply and reads its plain fields on demand, while the player rows and the
 * own row are built in the constructor. The time methods treat a time of 0 as not set.
 */
#include "match/model/rate/RateRankData.h"

#include "core/util/TimeUtils.h"
#include "match/model/base/MatchDates.h"
#include "match/model/base/MatchFields.h"
#include "record/Record.h"

RateRankData::RateRankData(Json reply, int64_t arrivedAt) : reply_(std::move(reply)), arrivedAt_(arrivedAt) {
    const Json& rows = MatchFields::list(reply_, "rankInfos");
    rows_.reserve(rows.size());
    for (const Json& row : rows) rows_.emplace_back(row);
    const Json& self = MatchFields::object(reply_, "selfRankInfo");
    // MatchFields::object gives an empty object for an absent field too, so the find test is what
    // leaves mine_ empty then. The object is passed twice because the row may be narrowed to its
    // rankInfo, while the own details stay whole.
    if (Record::find(reply_, "selfRankInfo") && self.is_object()) mine_.emplace(self, self);
}

std::string RateRankData::getGame() const {
    return MatchFields::text(reply_, "game");
}

const Json& RateRankData::getRankInfos() const {
    return MatchFields::list(reply_, "rankInfos");
}

int RateRankData::getRankType() const {
    return MatchFields::integer(reply_, "rankType", 1);
}

int RateRankData::getRankNum() const {
    return MatchFields::integer(reply_, "rankNum", 0);
}

int RateRankData::getMinGameCount() const {
    return MatchFields::integer(reply_, "minGameCount", 0);
}

const Json& RateRankData::getDayRewards() const {
    return MatchFields::list(reply_, "dayAwards");
}

const Json& RateRankData::getAllRewards() const {
    return MatchFields::list(reply_, "allAwards");
}

bool RateRankData::isRankOver() const {
    const int64_t end = MatchFields::int64(reply_, "endTime", 0);
    // The board is over from the second endTime is reached, and a reply without endTime counts as
    // over at once.
    return end == 0 || TimeUtils::fixToSecondTime(end) <= TimeUtils::getServerTime();
}

std::string RateRankData::getActiveTimeDesc() const {
    const int64_t start = MatchFields::int64(reply_, "startTime", 0);
    const int64_t end = MatchFields::int64(reply_, "endTime", 0);
    // Both times must be set; with only one of them the text is the "not started" one.
    return start > 0 && end > 0 ? MatchDates::range(start, end) : "未开始";
}
