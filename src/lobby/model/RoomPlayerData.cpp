#include "lobby/model/RoomPlayerData.h"

#include "common/config/ResConfig.h"
#include "lobby/model/JsonText.h"
#include "names/LobbyEnums.h"

RoomPlayerData::RoomPlayerData(Json playerRecord) : serverData_(std::move(playerRecord)) {
    if (!serverData_.is_object()) serverData_ = Json::object();
}

std::string RoomPlayerData::getPlayerUid() const {
    return jsonFieldText(serverData_, "guid");
}

std::string RoomPlayerData::getNickName() const {
    return jsonField<std::string>(serverData_, "nickname", "");
}

std::string RoomPlayerData::getHead() const {
    return avatarOrDefaultHead(serverData_, ResConfig::COMMON_DEFAULT_HEAD);
}

std::string RoomPlayerData::getHeadFrame() const {
    return jsonFieldText(serverData_, "avatarFrame");
}

double RoomPlayerData::getTotalScore() const {
    return jsonField<double>(serverData_, "totalWinScore", 0);
}

bool RoomPlayerData::isReady() const {
    return jsonField<bool>(serverData_, "ready", false);
}

void RoomPlayerData::setPlayerReady(bool ready) {
    serverData_["ready"] = ready;
}

bool RoomPlayerData::isOffline() const {
    return jsonField<bool>(serverData_, "isOffline", false);
}

void RoomPlayerData::setPlayerOffline(bool offline) {
    serverData_["isOffline"] = offline;
}

void RoomPlayerData::updateLocation(const Json& location) {
    serverData_["location"] = location;
}

bool RoomPlayerData::isLocation() const {
    const Json location = serverData_.value("location", Json());
    if (!location.is_object()) return false;
    return !jsonField<std::string>(location, "city", "").empty() && jsonField<double>(location, "longitude", 0) != 0 &&
           jsonField<double>(location, "latitude", 0) != 0;
}

RoomPoint RoomPlayerData::getLocationPos() const {
    if (!isLocation()) return {};
    const Json& location = serverData_["location"];
    return {jsonField<double>(location, "longitude", 0), jsonField<double>(location, "latitude", 0)};
}

void RoomPlayerData::updateVoteData(const Json& entry) {
    vote_ = entry;
}

int RoomPlayerData::getVoteType() const {
    if (!vote_) return LobbyEnums::VoteType::THINKING;
    return jsonField<int>(*vote_, "idea", LobbyEnums::VoteType::THINKING);
}
