#include "lobby/model/RoomRoundData.h"

#include "core/util/TimeUtils.h"
#include "record/Record.h"

RoomRoundData::RoomRoundData(Json round, const RoomRecordData* record)
    : RoomRoundData(std::make_shared<const Json>(std::move(round)), record) {}

RoomRoundData::RoomRoundData(std::shared_ptr<const Json> round, const RoomRecordData* record)
    : serverData_(round ? std::move(round) : std::make_shared<const Json>()), record_(record) {
    for (const Json& player : getPlayers()) {
        if (player.is_object() && player.contains("score")) scores_[Record::id(player, "guid")] = player["score"];
    }
}

const Json& RoomRoundData::getPlayers() const {
    return Record::list(*serverData_, "players");
}

int RoomRoundData::getRound() const {
    return Record::integer(*serverData_, "round");
}

Json RoomRoundData::getReplayId() const {
    if (!serverData_->is_object() || !serverData_->contains("replayId")) return "";
    return (*serverData_)["replayId"];
}

std::string RoomRoundData::getReplayIdDes() const {
    if (!serverData_->is_object()) return "回放码：为空";
    return "回放码：" + Record::asId(getReplayId());
}

Json RoomRoundData::getScoreByUid(const std::string& userId) const {
    auto it = scores_.find(userId);
    return it == scores_.end() ? Json("error") : it->second;
}

std::string RoomRoundData::getEndTime() const {
    auto it = serverData_->is_object() ? serverData_->find("endTime") : serverData_->end();
    if (serverData_->is_object() && it != serverData_->end() && it->is_number())
        return TimeUtils::getServerTimeFormat(it->get<int64_t>());
    return TimeUtils::getServerTimeFormat();
}

std::string RoomRoundData::getEndTimeDes() const {
    return "结束时间：" + getEndTime();
}
