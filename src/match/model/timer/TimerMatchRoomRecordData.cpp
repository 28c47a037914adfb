/*
 * Reads each history field from the shared record at the time of the call and caches nothing, so a
 * pointer set by updateServerData takes effect at once.
 */
#include "match/model/timer/TimerMatchRoomRecordData.h"

#include "match/model/base/MatchFields.h"
#include "record/Record.h"

int TimerMatchRoomRecordData::getBestRank() const {
    return MatchFields::integer(*record_, "bestRank");
}

int64_t TimerMatchRoomRecordData::getBestRankDate() const {
    return MatchFields::int64(*record_, "bestRankDate");
}

const Json& TimerMatchRoomRecordData::getBestRankAward() const {
    return MatchFields::list(*record_, "bestRankAwards");
}

int TimerMatchRoomRecordData::getWinChampionshipCount() const {
    return MatchFields::integer(*record_, "winChampionshipCount");
}

const Json& TimerMatchRoomRecordData::getTotalGainCash() const {
    // The method returns a reference, so the default for a missing field has to outlive the call;
    // a temporary 0 would dangle.
    static const Json zero = 0;
    const Json* cash = Record::find(*record_, "totalGainCash");
    return cash ? *cash : zero;
}

int TimerMatchRoomRecordData::getReachFinalCount() const {
    return MatchFields::integer(*record_, "reachFinalCount");
}

int TimerMatchRoomRecordData::getReachSecondStageCount() const {
    return MatchFields::integer(*record_, "reachSecondStageCount");
}
