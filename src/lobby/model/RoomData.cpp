#include "lobby/model/RoomData.h"

#include <algorithm>

#include "common/model/RuleTemplateManager.h"
#include "lobby/model/JsonText.h"
#include "names/LobbyEnums.h"

RoomData::RoomData(const Json& room, std::string ownUserId) : ownUserId_(std::move(ownUserId)) {
    updateServerData(room, false);
}

void RoomData::updateServerData(const Json& room, bool reset) {
    serverData_ = room.is_object() ? room : Json::object();
    if (reset) {
        // The own player and seat stay until the local player is seen again.
        players_.clear();
        byUid_.clear();
        byViewId_.clear();
    }
    joinPlayers(serverData_);
    updateRuleTemp();
}

int RoomData::seatToViewId(int seat, int ownSeat, int players) {
    if (players < 2 || players > 4 || seat > players) return seat;
    return ((seat - ownSeat) % players + players) % players + 1;
}

std::vector<RoomData::PlayerPtr> RoomData::joinPlayers(const Json& room) {
    std::map<std::string, int> seatOf;
    const Json seats = room.is_object() ? room.value("seats", Json::array()) : Json::array();
    if (seats.is_array()) {
        for (std::size_t i = 0; i < seats.size(); ++i) {
            const int seat = static_cast<int>(i) + 1;
            const std::string uid = jsonText(seats[i]);
            if (uid.empty()) continue;
            seatOf[uid] = seat;
            if (uid == ownUserId_) ownSeat_ = seat;
        }
    }
    std::vector<PlayerPtr> added;
    const Json list = room.is_object() ? room.value("players", Json::array()) : Json::array();
    if (!list.is_array()) return added;
    const std::string owner = getOwner();
    const int maxPlayers = getMaxPlayerNum();
    for (const Json& record : list) {
        const std::string uid = jsonFieldText(record, "guid");
        if (byUid_.count(uid)) continue;
        auto player = std::make_shared<RoomPlayerData>(record);
        player->setSelf(uid == ownUserId_);
        player->setCreator(uid == owner);
        players_.push_back(player);
        byUid_[uid] = player;
        if (auto seat = seatOf.find(uid); seat != seatOf.end()) {
            player->setViewId(seatToViewId(seat->second, ownSeat_, maxPlayers));
            byViewId_[std::to_string(player->getViewId())] = player;
        }
        if (player->isSelf()) myPlayer_ = player;
        added.push_back(player);
    }
    return added;
}

RoomData::PlayerPtr RoomData::leavePlayers(const std::string& userId) {
    auto known = byUid_.find(userId);
    if (known == byUid_.end()) return nullptr;
    PlayerPtr player = known->second;
    players_.erase(std::remove(players_.begin(), players_.end(), player), players_.end());
    auto view = byViewId_.find(std::to_string(player->getViewId()));
    if (view != byViewId_.end() && view->second == player) byViewId_.erase(view);
    byUid_.erase(known);
    return player;
}

void RoomData::updateRuleTemp() {
    const std::optional<std::string> clubId = getClubId();
    auto ruleTemplate = RuleTemplateManager::get(getRuleTemplate(), getRuleChannel(), clubId.value_or(""));
    if (!ruleTemplate) return;
    ruleName_ = jsonField<std::string>(*ruleTemplate, "name", "");
    paymentName_ = LobbyEnums::PayTypeName(getPaymentType());
}

RoomData::PlayerPtr RoomData::getPlayerByUid(const std::string& userId) const {
    auto it = byUid_.find(userId);
    return it == byUid_.end() ? nullptr : it->second;
}

RoomData::PlayerPtr RoomData::getPlayerByViewId(int viewId) const {
    auto it = byViewId_.find(std::to_string(viewId));
    return it == byViewId_.end() ? nullptr : it->second;
}

std::vector<RoomData::PlayerPtr> RoomData::getOtherPlayers() const {
    std::vector<PlayerPtr> others;
    for (const PlayerPtr& player : players_) {
        if (player != myPlayer_) others.push_back(player);
    }
    return others;
}

RoomData::PlayerPtr RoomData::getCreatorPlayer() const {
    return getPlayerByUid(getOwner());
}

Json RoomData::config() const {
    Json value = serverData_.value("config", Json());
    return value.is_object() ? value : Json();
}

std::string RoomData::getOwner() const {
    const std::string owner = jsonFieldText(serverData_, "owner");
    return owner.empty() ? "0" : owner;
}

std::string RoomData::getRoomCode() const {
    return jsonFieldText(serverData_, "code");
}
int RoomData::getRoomType() const {
    return jsonField<int>(serverData_, "type", 1);
}
int RoomData::getRoomState() const {
    return jsonField<int>(serverData_, "playingState", 0);
}
bool RoomData::isCanLeave() const {
    return getRoomState() <= LobbyEnums::RoomState::WAIT;
}
int RoomData::getCurRound() const {
    return jsonField<int>(serverData_, "round", 1);
}
std::string RoomData::getRecordId() const {
    return jsonFieldText(serverData_, "recordId");
}

std::optional<Json> RoomData::getRoomConfig() const {
    Json value = config();
    if (value.is_null()) return std::nullopt;
    return value;
}

std::string RoomData::getGameApp() const {
    return jsonFieldText(config(), "game");
}
std::string RoomData::getRuleTemplate() const {
    return jsonFieldText(config(), "templateId");
}
int RoomData::getTotalRound() const {
    return jsonField<int>(config(), "totalRound", 0);
}
int RoomData::getPaymentType() const {
    return jsonField<int>(config(), "paymentType", LobbyEnums::PayType::AA);
}
int RoomData::getMaxPlayerNum() const {
    return jsonField<int>(config(), "maxPlayers", 4);
}

// A club room carries a non-empty club record; an empty one counts as none.
bool RoomData::isClubRoom() const {
    auto it = serverData_.find("clubInfo");
    return it != serverData_.end() && it->is_object() && !it->empty();
}

std::optional<std::string> RoomData::getClubId() const {
    if (!isClubRoom()) return std::nullopt;
    const Json& club = serverData_["clubInfo"];
    if (!club.contains("clubId")) return std::nullopt;
    return jsonText(club["clubId"]);
}

std::string RoomData::getClubName() const {
    return isClubRoom() ? jsonField<std::string>(serverData_["clubInfo"], "clubName", "") : "";
}

int RoomData::getRuleChannel() const {
    return isClubRoom() ? RuleTemplateManager::CHANNEL::CLUB : RuleTemplateManager::CHANNEL::PRIVATE;
}
