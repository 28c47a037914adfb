/*
 * Keeps one history row and reads its fields per call, taking a missing rank as 1000 and a missing
 * rankType as the day board.
 */
#include "match/model/rate/RateRecordData.h"

#include "core/util/TimeUtils.h"
#include "match/config/MatchEnums.h"
#include "match/model/base/MatchDates.h"
#include "match/model/base/MatchFields.h"
#include "record/Record.h"

RateRecordData::RateRecordData(Json record) : record_(std::move(record)) {}

int RateRecordData::getRank() const {
    return MatchFields::integer(record_, "rank", 1000);
}

const Json& RateRecordData::getAwards() const {
    return MatchFields::list(record_, "awards");
}

int RateRecordData::getRankType() const {
    return MatchFields::integer(record_, "rankType", MatchEnums::RateRankType::DAY);
}

std::string RateRecordData::getTimeDesc() const {
    // Without this test an absent time would read as 0 and be shown as the day of time 0.
    if (!Record::find(record_, "time")) return MatchDates::day(TimeUtils::deviceTime());
    return MatchDates::day(MatchFields::int64(record_, "time"));
}
