#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "phz/round/model/PHZEmojiData.h"
#include "phz/round/model/PHZPlayerData.h"

namespace phz {

// The table's snapshot of the current room: the server's room record of the last room init or
// comeback, the players by guid, seat and view, the dealer, the pile and the emoji cooldowns.
// Refilled by the round controller, read by every table view. Guids are kept as text.
class PHZGameData {
public:
    PHZGameData() = default;
    PHZGameData(const PHZGameData&) = delete;
    PHZGameData& operator=(const PHZGameData&) = delete;

    // Whether a room record can be taken into the records: the fields they read are present and
    // of their kind, seats and cards in range. False with the reason in `why`.
    static bool checkRoom(const Json& room, std::string* why = nullptr);
    // Whether every card a room record of a push names is a card value (0 to 20): the room's
    // cards, each player's hand, offers and desk groups, and the decisions made. Fields that are
    // absent are fine. False with the reason in `why`.
    static bool checkCards(const Json& room, std::string* why = nullptr);

    void processGameData(const Json& room, const std::string& selfGuid, bool keep);
    // New player records (owned here), in the room's order.
    std::vector<PHZPlayerData*> joinPlayers(const Json& room);
    void clear();
    bool isGetRoomData() const { return room_.is_object(); }

    void setGameType(std::optional<int> mode) { mode_ = mode; }
    int getGameType() const;
    // The mode as set: nothing for a room of no table mode.
    std::optional<int> getGameMode() const { return mode_; }

    const std::vector<std::unique_ptr<PHZPlayerData>>& getPlayers() const { return players_; }
    PHZPlayerData* getMyPlayer() const { return self_; }
    PHZPlayerData* getPlayerByGUid(const std::string& guid) const;
    PHZPlayerData* getPlayerByAgent(const std::string& guid) const { return getPlayerByGUid(guid); }
    PHZPlayerData* getPlayerByViewId(int viewId) const;
    PHZPlayerData* getOwner() const { return owner_; }
    const std::string& getSelfGUid() const { return selfGuid_; }
    int getSelfSeat() const { return selfSeat_; }
    int getNumType() const { return seatCount_; }
    int getPlayerNum() const { return seatCount_; }
    std::optional<int> agentId2ViewId(int seat) const;

    void setDealerGUid(const std::string& guid);
    const std::optional<std::string>& getDealerGUid() const { return dealer_; }
    void setDangDiCard(int card) { dangDi_ = card; }
    int getDangDiCard() const { return dangDi_; }
    void setCardCount(int count) { cardCount_ = count; }
    int getCardCount() const { return cardCount_; }
    void setTimeScale(double scale) { timeScale_ = scale; }
    double getTimeScale() const { return timeScale_; }
    void setSendCardEnd(bool done) { sendCardEnd_ = done; }
    bool isSendCardEnd() const { return sendCardEnd_; }

    const Json& getRoomData() const { return room_; }
    // Another value each time the room record is replaced or cleared, in any game record of the
    // run: what is read from the record once may be kept while it stays the same.
    uint64_t getRoomSerial() const { return roomSerial_; }
    // -1 before any room.
    int64_t getRoomCode() const;
    int getCurRound() const;
    int getTotalRound() const;
    int getPaymentType() const;
    int getDecisionTime() const;
    std::string getMatchRoomID() const;
    Json getMatchRoomDataId() const;
    int64_t getCfgBaseScore() const;
    int64_t getBaseScore() const;
    // The room's config; null without one.
    const Json& getConfig() const;
    Json getRateRoomInfo() const;
    int getXingType() const;
    Json getScoreRage() const;
    const std::map<int, PHZEmojiData>& getEmojiCfgs() const { return emojis_; }
    PHZEmojiData* getEmojiCfg(int id);
    bool getIsReplay() const;
    bool getIsOpenCardBox() const { return getIsReplay(); }

private:
    const Json* configField(const char* key) const;
    void readEmojis();

    Json room_;
    uint64_t roomSerial_ = 0;
    std::string selfGuid_ = "0";
    int selfSeat_ = 1;
    int seatCount_ = 3;
    std::vector<std::unique_ptr<PHZPlayerData>> players_;
    std::map<std::string, PHZPlayerData*> byGuid_;
    std::map<int, PHZPlayerData*> byView_;
    PHZPlayerData* self_ = nullptr;
    PHZPlayerData* owner_ = nullptr;
    std::optional<std::string> dealer_;
    int dangDi_ = 0;
    int cardCount_ = 0;
    double timeScale_ = 1.0;
    std::map<int, PHZEmojiData> emojis_;
    bool sendCardEnd_ = false;
    std::optional<int> mode_;
};

// The room code of a record as a number: codes come as numbers or as texts of digits.
std::optional<int64_t> roomCodeOf(const Json& room);

}  // namespace phz
