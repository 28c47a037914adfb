#include "lobby/model/RoomRoundData.h"

#include "core/util/TimeUtils.h"
#include "lobby/model/JsonText.h"

RoomRoundData::RoomRoundData(Json round, const RoomRecordData* record)
    : serverData_(std::move(round)), record_(record) {
    if (!serverData_.is_object()) return;
    const Json players = serverData_.value("players", Json::array());
    if (!players.is_array()) return;
    players_ = players;
    for (const Json& player : players_) {
        if (player.is_object() && player.contains("score")) scores_[jsonFieldText(player, "guid")] = player["score"];
    }
}

int RoomRoundData::getRound() const {
    return jsonField<int>(serverData_, "round", 0);
}

Json RoomRoundData::getReplayId() const {
    if (!serverData_.is_object() || !serverData_.contains("replayId")) return "";
    return serverData_["replayId"];
}

std::string RoomRoundData::getReplayIdDes() const {
    if (!serverData_.is_object()) return "回放码：为空";
    return "回放码：" + jsonText(getReplayId());
}

Json RoomRoundData::getScoreByUid(const std::string& userId) const {
    auto it = scores_.find(userId);
    return it == scores_.end() ? Json("error") : it->second;
}

std::string RoomRoundData::getEndTime() const {
    auto it = serverData_.is_object() ? serverData_.find("endTime") : serverData_.end();
    if (serverData_.is_object() && it != serverData_.end() && it->is_number())
        return TimeUtils::getServerTimeFormat(it->get<int64_t>());
    return TimeUtils::getServerTimeFormat();
}

std::string RoomRoundData::getEndTimeDes() const {
    return "结束时间：" + getEndTime();
}
