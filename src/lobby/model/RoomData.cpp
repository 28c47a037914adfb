/*
 * Keeps a room's record and, beside it, one shared player object per user, reachable through a
 * list, by user id and by view id. A new record is stored first, then joinPlayers seats the
 * players it doesn't know yet and updateRuleTemp refreshes the names. The three player collections
 * share the same objects, so joining and leaving must change them together. The remaining getters
 * read the stored record at each call, falling back to a default where a field needs one.
 */
#include "lobby/model/RoomData.h"

#include <algorithm>

#include "common/model/RuleTemplateManager.h"
#include "names/LobbyEnums.h"
#include "record/Record.h"

RoomData::RoomData(const Json& room, std::string ownUserId) : ownUserId_(std::move(ownUserId)) {
    // The own user id is already set here, which joinPlayers needs to recognise the local player.
    // There is nothing to clear yet, hence no reset.
    updateServerData(room, false);
}

void RoomData::updateServerData(const Json& room, bool reset) {
    // Stored before the players are joined, since joinPlayers takes the owner and the table size
    // from this member and not from its argument. Anything but an object becomes an empty one, so
    // the getters can count on an object.
    serverData_ = room.is_object() ? room : Json::object();
    if (reset) {
        // The own player and seat stay until the local player is seen again.
        players_.clear();
        byUid_.clear();
        byViewId_.clear();
    }
    // Without a reset, a known player who is absent from the new record stays listed; leavePlayers
    // is what removes one.
    joinPlayers(serverData_);
    updateRuleTemp();
}

int RoomData::seatToViewId(int seat, int ownSeat, int players) {
    if (players < 2 || players > 4 || seat > players) return seat;
    // C++ gives a negative remainder for a negative difference, so the table size is added before
    // the second remainder. Seat 1 seen from seat 3 of 4: -2, then 2, then view 3; the own seat
    // gives view 1.
    return ((seat - ownSeat) % players + players) % players + 1;
}

std::vector<RoomData::PlayerPtr> RoomData::joinPlayers(const Json& room) {
    std::map<std::string, int> seatOf;
    const Json& seats = Record::list(room, "seats");
    // The seats are read in full before any player is placed, because each view id depends on the
    // own seat, which may come last in the list. A seat's number is its index plus one, and an
    // empty id still uses up its number. If the local player has no seat here, the earlier own
    // seat stays in force.
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const int seat = static_cast<int>(i) + 1;
        const std::string uid = Record::asId(seats[i]);
        if (uid.empty()) continue;
        seatOf[uid] = seat;
        if (uid == ownUserId_) ownSeat_ = seat;
    }
    std::vector<PlayerPtr> added;
    const Json& list = Record::list(room, "players");
    const std::string owner = getOwner();
    const int maxPlayers = getMaxPlayerNum();
    for (const Json& record : list) {
        const std::string uid = Record::id(record, "guid");
        // This also drops a second record with the same id within one list, as the first has been
        // entered by then.
        if (byUid_.count(uid)) continue;
        auto player = std::make_shared<RoomPlayerData>(record);
        player->setSelf(uid == ownUserId_);
        player->setCreator(uid == owner);
        players_.push_back(player);
        byUid_[uid] = player;
        // A player without a seat is still listed and found by user id, but gets no entry by view
        // id.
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
    // A copy of the shared pointer, so the player outlives the erasures below and can be handed to
    // the caller.
    PlayerPtr player = known->second;
    players_.erase(std::remove(players_.begin(), players_.end(), player), players_.end());
    auto view = byViewId_.find(std::to_string(player->getViewId()));
    // Another player may have taken over this view id since, so the entry goes only if it still
    // holds the one leaving.
    if (view != byViewId_.end() && view->second == player) byViewId_.erase(view);
    byUid_.erase(known);
    return player;
}

void RoomData::updateRuleTemp() {
    const std::optional<std::string> clubId = getClubId();
    auto ruleTemplate = RuleTemplateManager::get(getRuleTemplate(), getRuleChannel(), clubId.value_or(""));
    // Without a template both names keep their earlier values, the payment name included, though
    // it comes from the room's own configuration.
    if (!ruleTemplate) return;
    ruleName_ = Record::text(*ruleTemplate, "name");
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
        // Compares the objects, not their ids; while no local player has been seen, this returns
        // everyone.
        if (player != myPlayer_) others.push_back(player);
    }
    return others;
}

RoomData::PlayerPtr RoomData::getCreatorPlayer() const {
    return getPlayerByUid(getOwner());
}

Json RoomData::config() const {
    // Returned by value, with null standing for a missing or malformed configuration, so the
    // getters built on it need no check of their own.
    Json value = serverData_.value("config", Json());
    return value.is_object() ? value : Json();
}

std::string RoomData::getOwner() const {
    const std::string owner = Record::id(serverData_, "owner");
    return owner.empty() ? "0" : owner;
}

std::string RoomData::getRoomCode() const {
    return Record::id(serverData_, "code");
}
int RoomData::getRoomType() const {
    return Record::integer(serverData_, "type", 1);
}
int RoomData::getRoomState() const {
    return Record::integer(serverData_, "playingState");
}
bool RoomData::isCanLeave() const {
    // Relies on the order of the state values: WAIT and whatever ranks below it allow leaving.
    return getRoomState() <= LobbyEnums::RoomState::WAIT;
}
int RoomData::getCurRound() const {
    return Record::integer(serverData_, "round", 1);
}
std::string RoomData::getRecordId() const {
    return Record::id(serverData_, "recordId");
}

std::optional<Json> RoomData::getRoomConfig() const {
    Json value = config();
    if (value.is_null()) return std::nullopt;
    return value;
}

std::string RoomData::getGameApp() const {
    return Record::text(config(), "game");
}
std::string RoomData::getRuleTemplate() const {
    return Record::id(config(), "templateId");
}
int RoomData::getTotalRound() const {
    return Record::integer(config(), "totalRound");
}
int RoomData::getPaymentType() const {
    return Record::integer(config(), "paymentType", LobbyEnums::PayType::AA);
}
int RoomData::getMaxPlayerNum() const {
    return Record::integer(config(), "maxPlayers", 4);
}

// A club room carries a non-empty club record; an empty one counts as none.
bool RoomData::isClubRoom() const {
    auto it = serverData_.find("clubInfo");
    return it != serverData_.end() && it->is_object() && !it->empty();
}

std::optional<std::string> RoomData::getClubId() const {
    if (!isClubRoom()) return std::nullopt;
    // The key may be read directly because isClubRoom has just found it; on a const record the
    // lookup must not meet a missing key.
    const Json& club = serverData_["clubInfo"];
    if (!club.contains("clubId")) return std::nullopt;
    return Record::id(club, "clubId");
}

std::string RoomData::getClubName() const {
    return isClubRoom() ? Record::text(serverData_["clubInfo"], "clubName") : "";
}

int RoomData::getRuleChannel() const {
    // Decided by the club record alone, so a club room without a clubId still looks up its
    // template in the club channel, with an empty club id.
    return isClubRoom() ? RuleTemplateManager::CHANNEL::CLUB : RuleTemplateManager::CHANNEL::PRIVATE;
}
