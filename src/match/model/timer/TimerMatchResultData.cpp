/*
 * Unpacks the result of a finished room. The constructor copies the config and the game and brings
 * finishInfo.match, which may come as an object or as JSON text, into info_. If neither form works
 * info_ stays null and its fields read as absent. The own player's values come from the first
 * entry of `players`, the rest from info_ or config_.
 */
#include "match/model/timer/TimerMatchResultData.h"

#include "core/Global.h"
#include "match/model/base/MatchFields.h"
#include "match/model/timer/TimerAwardMerge.h"
#include "match/model/timer/TimerMatchStatusData.h"
#include "record/Record.h"

TimerMatchResultData::TimerMatchResultData(const Json& room)
    : config_(MatchFields::object(room, "config")), game_(MatchFields::text(room, "game")) {
    const Json* match = Record::find(Record::object(room, "finishInfo"), "match");
    if (!match) return;
    if (match->is_object()) {
        info_ = *match;
    } else if (match->is_string()) {
        // The last argument turns exceptions off, so broken text gives a discarded value. The test
        // below rejects that, and also valid JSON of another kind such as "[1]".
        info_ = Json::parse(match->get<std::string>(), nullptr, false);
        if (!info_.is_object()) {
            printLog("TimerMatch", "finishInfo.match does not decode, read as absent");
            // Back to null, so the getters do not meet a discarded value or a list.
            info_ = Json();
        }
    } else {
        printLog("TimerMatch", "finishInfo.match is mistyped (%s), read as absent", match->type_name());
    }
}

const Json& TimerMatchResultData::own() const {
    const Json& players = Record::list(info_, "players");
    // Without players, the lookup in a null JSON gives the shared empty object, which outlives the
    // temporary passed in.
    return players.empty() ? Record::object(Json(), "") : Record::asObject(players[0]);
}

std::optional<int> TimerMatchResultData::getPlayerStatus() const {
    const Json* status = Record::find(own(), "status");
    if (!status) return std::nullopt;
    // Builds a small record with the raw status and the waiting flag, so TimerMatchStatusData
    // decides the status from both together.
    return TimerMatchStatusData(
               Json{{"playerStatus", *status}, {"waitingForNextRound", Record::boolean(info_, "waitingForNextRound")}})
        .getStatus();
}

std::optional<std::string> TimerMatchResultData::getMatchRoomDataId() const {
    return Record::toId(Record::field(config_, "matchRoomDataId"));
}

int TimerMatchResultData::getRank() const {
    const int rank = Record::integer(own(), "rank");
    // A rank of 0 is answered as 999, so it cannot be taken for a place ahead of 1.
    return rank == 0 ? 999 : rank;
}

std::optional<int> TimerMatchResultData::getRound() const {
    return Record::toInt(Record::field(info_, "round"));
}

int TimerMatchResultData::getAlivePlayerCount() const {
    return Record::integer(info_, "alivePlayerCount");
}

int TimerMatchResultData::getLeftRoomCount() const {
    return Record::integer(info_, "leftRoomCount");
}

bool TimerMatchResultData::getIsWaitingForNextRound() const {
    return Record::boolean(info_, "waitingForNextRound");
}

int TimerMatchResultData::getMaxDeskPlayers() const {
    return Record::integer(config_, "maxPlayers");
}

int64_t TimerMatchResultData::getEliminateTime() const {
    return Record::int64(info_, "eliminateTime");
}

int TimerMatchResultData::getInningCount() const {
    return Record::integer(own(), "inningCount");
}

int TimerMatchResultData::getRankAtTable() const {
    return Record::integer(own(), "rankAtTable");
}

Json TimerMatchResultData::getAwards() const {
    const Json* awards = Record::find(info_, "awards");
    // Merges anew on each call and returns a list of its own; info_ keeps the awards as received.
    return awards && awards->is_array() ? TimerAwardMerge::merge(*awards) : Json::array();
}
