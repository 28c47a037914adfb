/*
 * Wraps one room player's JSON entry: the getters look a field up by key on each call, so a value
 * written by a setter shows in the next read. The vote is held apart from the entry and is unset
 * until updateVoteData is called.
 */
#include "lobby/model/RoomPlayerData.h"

#include "common/config/ResConfig.h"
#include "names/LobbyEnums.h"
#include "record/Record.h"

RoomPlayerData::RoomPlayerData(Json playerRecord) : serverData_(std::move(playerRecord)) {
    // The setters write by string key, which throws on an array or a number, so any record that is
    // not an object is replaced by an empty one.
    if (!serverData_.is_object()) serverData_ = Json::object();
}

std::string RoomPlayerData::getPlayerUid() const {
    return Record::id(serverData_, "guid");
}

std::string RoomPlayerData::getNickName() const {
    return Record::text(serverData_, "nickname");
}

std::string RoomPlayerData::getHead() const {
    return headOf(serverData_);
}

std::string RoomPlayerData::headOf(const Json& playerRecord) {
    const std::string avatar = Record::text(playerRecord, "avatar");
    return avatar.empty() || avatar == "/0" ? ResConfig::COMMON_DEFAULT_HEAD : avatar;
}

std::string RoomPlayerData::getHeadFrame() const {
    return Record::id(serverData_, "avatarFrame");
}

double RoomPlayerData::getTotalScore() const {
    return Record::number(serverData_, "totalWinScore");
}

bool RoomPlayerData::isReady() const {
    return Record::boolean(serverData_, "ready");
}

void RoomPlayerData::setPlayerReady(bool ready) {
    serverData_["ready"] = ready;
}

bool RoomPlayerData::isOffline() const {
    return Record::boolean(serverData_, "isOffline");
}

void RoomPlayerData::setPlayerOffline(bool offline) {
    serverData_["isOffline"] = offline;
}

void RoomPlayerData::updateLocation(const Json& location) {
    serverData_["location"] = location;
}

bool RoomPlayerData::isLocation() const {
    const Json& location = Record::object(serverData_, "location");
    // A city with longitude 113.2 and latitude 0 is not a location: all three parts must be there.
    return !Record::text(location, "city").empty() && Record::number(location, "longitude") != 0 &&
           Record::number(location, "latitude") != 0;
}

RoomPoint RoomPlayerData::getLocationPos() const {
    // The check has to come first: it proves that "location" exists, and the const lookup by key
    // below needs the key to be present.
    if (!isLocation()) return {};
    const Json& location = serverData_["location"];
    return {Record::number(location, "longitude"), Record::number(location, "latitude")};
}

void RoomPlayerData::updateVoteData(const Json& entry) {
    vote_ = entry;
}

int RoomPlayerData::getVoteType() const {
    // A player who has not voted and a vote without "idea" both read as THINKING.
    if (!vote_) return LobbyEnums::VoteType::THINKING;
    return Record::integer(*vote_, "idea", LobbyEnums::VoteType::THINKING);
}
