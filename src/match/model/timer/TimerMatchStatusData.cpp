/*
 * Turns the `playerStatus` bits into one result state. OUT is tested before GAMEING, so a record
 * with both bits set reads as REVIVE; without the bits only the waiting flag is read.
 */
#include "match/model/timer/TimerMatchStatusData.h"

#include "match/config/MatchEnums.h"
#include "record/Record.h"

TimerMatchStatusData::TimerMatchStatusData(const Json& record)
    : waiting_(Record::boolean(record, "waitingForNextRound")) {
    const std::optional<int> bits = Record::toInt(Record::field(record, "playerStatus"));
    if (!bits) return;
    using namespace MatchEnums;
    if (*bits & SERVER_STATUS::OUT) {
        status_ = timerResultStatus::REVIVE;
    } else if (!(*bits & SERVER_STATUS::GAMEING)) {
        status_ = timerResultStatus::FAILURE;
    } else {
        status_ = timerResultStatus::AWAIT;
    }
}
