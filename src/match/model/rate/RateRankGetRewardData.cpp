/*
 * Keeps one award push and reads its fields when asked. The period text depends on the kind of
 * board: a single day for the day board, start to end for other kinds.
 */
#include "match/model/rate/RateRankGetRewardData.h"

#include "core/util/TimeUtils.h"
#include "match/config/MatchEnums.h"
#include "match/model/base/MatchDates.h"
#include "match/model/base/MatchFields.h"
#include "record/Record.h"

RateRankGetRewardData::RateRankGetRewardData(Json push) : push_(std::move(push)) {}

const Json& RateRankGetRewardData::getAwards() const {
    return MatchFields::list(push_, "awards");
}

int RateRankGetRewardData::getRankType() const {
    return MatchFields::integer(push_, "rankType", MatchEnums::RateRankType::DAY);
}

std::string RateRankGetRewardData::getGame() const {
    return MatchFields::text(push_, "game");
}

std::string RateRankGetRewardData::getRankAwardId() const {
    return MatchFields::id(push_, "rankAwardId");
}

int RateRankGetRewardData::getRank() const {
    return MatchFields::integer(push_, "rank", 1000);
}

std::string RateRankGetRewardData::getTimeDesc() const {
    // Both ends must be present, even for the day board, which prints only the start; otherwise
    // the server's current day is shown.
    if (!Record::find(push_, "startTime") || !Record::find(push_, "endTime"))
        return MatchDates::day(TimeUtils::getServerTime());
    const int64_t start = MatchFields::int64(push_, "startTime");
    // A push without rankType reads as DAY and ends here too. For 1 to 7 May 2024 the day board
    // shows "2024-05-01", another board "2024-05-01~2024-05-07".
    if (getRankType() == MatchEnums::RateRankType::DAY) return MatchDates::day(start);
    return MatchDates::range(start, MatchFields::int64(push_, "endTime"));
}
