#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match/model/base/MatchBaseRoomData.h"
#include "match/model/timer/TimerMatchRoomRecordData.h"
#include "match/model/timer/TimerRoundConfigData.h"

// One run of a timed match room: its start, sign-ups, the player's sign-up state, history and
// round plan, the sign-up limit, the fees of sign-up and revive, and the player's props in the
// run (the last props reply, or what a finished table told), which survive an update.
class TimerMatchRoomData : public MatchBaseRoomData {
public:
    // How many of an item the player holds.
    using HeldCount = std::function<int64_t(int itemId)>;
    // An item's shown name.
    using ItemName = std::function<std::string(int itemId)>;

    explicit TimerMatchRoomData(Json record, int index = 1);

    // A newer record of the same run: the history and the plan stay when it lacks them, the
    // sign-up state when it lacks `playerStatus`; the props always stay. The record is changed
    // in place, field by field: an unchanged field keeps its value and what was read from it
    // (fees, awards, plan), so a refresh that only moves counts rebuilds little, and the
    // reply's copies of what the room holds are released while they are warm.
    void updateServerData(Json record);

    std::string getMatchRoomId() const;
    int64_t getStartTime() const;
    int getPlayerCount() const { return playerCount_.value_or(0); }
    void setPlayerCount(int count) { playerCount_ = count; }
    // One more sign-up, when a count is known.
    void addPlayerCount();
    // One fewer, never below 0.
    void redPlayerCount();
    // PLAYER_STATUS SIGNUP or UNSIGNUP; nothing for a record that never had `playerStatus`.
    std::optional<int> getPlayerStatus() const { return status_; }
    const TimerMatchRoomRecordData& getRecord() const { return history_; }
    const TimerRoundConfigData& getRoundConfigs() const { return plan_; }
    const TimerRoundConfigItemData* getRoundConfigByIndex(std::optional<int> index) const {
        return plan_.getRoundConfigByIndex(index);
    }
    // Pictures of the sign-up screen.
    const Json& getAdList() const;
    // Seconds an eliminated player has to revive.
    int getReviveTime() const;

    // The sign-up fees in server order.
    std::vector<const MatchFeeData*> getTimerSignUpCosts() const;
    // The cost of a revive: the first revive fee whose cost the player can pay (holding at least
    // the amount), else the last coin-gold one after the first, else the first; nothing when
    // reviving is free.
    std::optional<Json> getReviveCost(const HeldCount& held) const;
    std::optional<Json> getReviveCost() const;
    // The rank awards in server order, made once.
    const std::vector<const MatchAwardData*>& getRankAwards();
    // Why the player may not sign up; nothing when it may.
    std::optional<std::string> getLimitMessage(const ItemName& nameOf) const;
    std::optional<std::string> getLimitMessage() const;

    void setPlayerProps(Json props) { props_ = std::move(props); }
    const Json& getPlayerProps() const { return props_; }
    int getCurRound() const;
    std::optional<int> getPlayerRank() const;
    std::optional<int> getRankAtTable() const;
    // What the table's desk line shows: {types, rank, name, playerCount, rankAtTable}.
    Json getDeskInfo() const;

private:
    TimerMatchRoomData(std::shared_ptr<Json> record, int index);
    // The counts and the sign-up state, read again at every update.
    void readState();
    void readHistory();
    void readPlan();
    // The fields of `record` moved into the room's own; the top-level keys that changed.
    std::vector<std::string> mergeRecord(Json&& record);
    // A field about to leave the record while a part still reads it: kept alive on its own.
    std::shared_ptr<const Json> keepApart(const char* key);

    // The room's record, changed in place by updates; the base reads the same one.
    std::shared_ptr<Json> own_;

    std::optional<int> playerCount_;
    std::optional<int> status_;
    TimerMatchRoomRecordData history_;
    TimerRoundConfigData plan_;
    std::vector<const MatchAwardData*> rankAwards_;
    Json props_ = Json::object();
};
