/*
 * Reads one round's fields straight from shared JSON on each call and keeps no decoded copy. The
 * JSON is either the round's own or a part of the room record.
 */
#include "lobby/model/RoomRoundData.h"

#include "core/util/TimeUtils.h"
#include "record/Record.h"

RoomRoundData::RoomRoundData(Json round, const RoomRecordData* record)
    : RoomRoundData(std::make_shared<const Json>(std::move(round)), record) {}

// A null pointer becomes a null JSON value, so the getters can dereference it and need only test
// for an object.
RoomRoundData::RoomRoundData(std::shared_ptr<const Json> round, const RoomRecordData* record)
    : serverData_(round ? std::move(round) : std::make_shared<const Json>()), record_(record) {}

const Json& RoomRoundData::getPlayers() const {
    return Record::list(*serverData_, "players");
}

int RoomRoundData::getRound() const {
    return Record::integer(*serverData_, "round");
}

Json RoomRoundData::getReplayId() const {
    // The key is tested first because a const lookup by key needs it to be present.
    if (!serverData_->is_object() || !serverData_->contains("replayId")) return "";
    return (*serverData_)["replayId"];
}

std::string RoomRoundData::getReplayIdDes() const {
    if (!serverData_->is_object()) return "回放码：为空";
    return "回放码：" + Record::asId(getReplayId());
}

Json RoomRoundData::getScoreByUid(const std::string& userId) const {
    // Read from the list when asked: a page files hundreds of rounds, and few are looked at.
    // A player listed twice scores as listed last.
    const Json& players = getPlayers();
    // Walks from the end, so the first match is the last listing. Entries without a score are
    // passed over: a player listed with 5 and then without a score gets 5.
    for (auto it = players.rbegin(); it != players.rend(); ++it) {
        if (it->is_object() && it->contains("score") && Record::id(*it, "guid") == userId) return (*it)["score"];
    }
    return "error";
}

std::string RoomRoundData::getEndTime() const {
    auto it = serverData_->is_object() ? serverData_->find("endTime") : serverData_->end();
    // Only a number is used; an end time held as text is treated like a missing one.
    if (serverData_->is_object() && it != serverData_->end() && it->is_number())
        return TimeUtils::getServerTimeFormat(it->get<int64_t>());
    return TimeUtils::getServerTimeFormat();
}

std::string RoomRoundData::getEndTimeDes() const {
    return "结束时间：" + getEndTime();
}
