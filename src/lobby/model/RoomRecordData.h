#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "lobby/model/RoomRecordPlayerData.h"
#include "lobby/model/RoomRoundData.h"

// The record of one finished private room, read-only: its players with their statistic lines
// and its rounds (one per round number) found by replay code. The record is shared, not copied.
// Its rounds point back at it, so it stays where it was built.
class RoomRecordData {
public:
    explicit RoomRecordData(std::shared_ptr<const Json> record);
    explicit RoomRecordData(const Json& record);
    RoomRecordData(const RoomRecordData&) = delete;
    RoomRecordData& operator=(const RoomRecordData&) = delete;

    const Json& serverData() const { return *serverData_; }
    std::string getRecordId() const;
    std::string getRoomCode() const;
    std::string getGame() const;
    const std::vector<std::unique_ptr<RoomRecordPlayerData>>& getPlayers() const { return players_; }
    const std::vector<std::unique_ptr<RoomRoundData>>& getRounds() const { return rounds_; }
    // The round whose replay code has the same text form (a number or its text).
    const RoomRoundData* getRoundById(const Json& replayId) const;
    int64_t getEndTime() const;
    std::string getEndTimeDes() const;
    int getTotalRound() const;
    int getCurRound() const;
    int getPaymentType() const;
    std::string getPaymentName() const;
    std::string getRuleTemplate() const;
    bool isClubRoom() const;
    int getRuleChannel() const;
    // Gives every player its statistic lines from the record's statistics texts, the first
    // time only (the record does not change); the players ask for it.
    void buildStatistics() const;

private:
    void buildRounds();
    void buildPlayers();
    RoomRecordPlayerData* playerByUid(const std::string& userId) const;
    const Json& field(const char* key) const;
    const Json& config() const;

    std::shared_ptr<const Json> serverData_;
    std::vector<std::unique_ptr<RoomRoundData>> rounds_;
    std::map<std::string, RoomRoundData*> roundMap_;
    std::vector<std::unique_ptr<RoomRecordPlayerData>> players_;
    std::map<std::string, RoomRecordPlayerData*> playerMap_;
    mutable bool statisticsBuilt_ = false;
};
