#include "lobby/model/RoomRoundData.h"

#include "core/util/TimeUtils.h"
#include "lobby/model/JsonText.h"

RoomRoundData::RoomRoundData(Json round, const RoomRecordData* record)
    : RoomRoundData(std::make_shared<const Json>(std::move(round)), record) {}

RoomRoundData::RoomRoundData(std::shared_ptr<const Json> round, const RoomRecordData* record)
    : serverData_(round ? std::move(round) : std::make_shared<const Json>()), record_(record) {
    for (const Json& player : getPlayers()) {
        if (player.is_object() && player.contains("score")) scores_[jsonFieldText(player, "guid")] = player["score"];
    }
}

const Json& RoomRoundData::getPlayers() const {
    static const Json none = Json::array();
    if (!serverData_->is_object()) return none;
    auto it = serverData_->find("players");
    return it != serverData_->end() && it->is_array() ? *it : none;
}

int RoomRoundData::getRound() const {
    return jsonField<int>(*serverData_, "round", 0);
}

Json RoomRoundData::getReplayId() const {
    if (!serverData_->is_object() || !serverData_->contains("replayId")) return "";
    return (*serverData_)["replayId"];
}

std::string RoomRoundData::getReplayIdDes() const {
    if (!serverData_->is_object()) return "回放码：为空";
    return "回放码：" + jsonText(getReplayId());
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
