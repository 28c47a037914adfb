#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "lobby/model/RoomPlayerData.h"

// The lobby's model of one private room over the server's room record. It places every player
// at a view id relative to the local player's seat (1 = the local player's place) and keeps the
// room's rule and payment names from the rule-template store. It sends nothing and never reads
// the current user: the local player's id is handed in.
class RoomData {
public:
    using PlayerPtr = std::shared_ptr<RoomPlayerData>;

    RoomData(const Json& room, std::string ownUserId);

    const Json& serverData() const { return serverData_; }

    // Replaces the record; with reset the players are rebuilt from it, otherwise only newly
    // seated players are added and known ones keep their entries.
    void updateServerData(const Json& room, bool reset);
    // Adds the record's players not yet known; returns those added by this call.
    std::vector<PlayerPtr> joinPlayers(const Json& room);
    // Removes one player; none for an id that is not seated.
    PlayerPtr leavePlayers(const std::string& userId);
    void updateRuleTemp();

    PlayerPtr getPlayerByUid(const std::string& userId) const;
    PlayerPtr getPlayerByViewId(int viewId) const;
    const std::vector<PlayerPtr>& getPlayerList() const { return players_; }
    std::vector<PlayerPtr> getOtherPlayers() const;
    PlayerPtr getMyPlayer() const { return myPlayer_; }
    PlayerPtr getCreatorPlayer() const;

    std::string getOwner() const;
    std::string getRoomCode() const;
    int getRoomType() const;
    int getRoomState() const;
    bool isCanLeave() const;
    int getCurRound() const;
    std::string getRecordId() const;
    std::optional<Json> getRoomConfig() const;
    std::string getGameApp() const;
    std::string getRuleTemplate() const;
    int getTotalRound() const;
    int getPaymentType() const;
    int getMaxPlayerNum() const;
    bool isClubRoom() const;
    std::optional<std::string> getClubId() const;
    std::string getClubName() const;
    int getRuleChannel() const;
    const std::string& getRuleName() const { return ruleName_; }
    const std::string& getPaymentName() const { return paymentName_; }

    // The view id of a seat for a table of `players` seen from `ownSeat`.
    static int seatToViewId(int seat, int ownSeat, int players);

private:
    Json config() const;

    Json serverData_;
    std::string ownUserId_;
    int ownSeat_ = 1;
    std::vector<PlayerPtr> players_;
    std::map<std::string, PlayerPtr> byUid_;
    std::map<std::string, PlayerPtr> byViewId_;
    PlayerPtr myPlayer_;
    std::string ruleName_;
    std::string paymentName_;
};
