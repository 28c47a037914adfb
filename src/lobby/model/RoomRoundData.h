#pragma once

#include <map>
#include <string>

#include "core/Json.h"

class RoomRecordData;

// One round of a finished room: its replay code and each player's score in it. Built by its
// room record (which owns it and outlives it) or alone, without a record.
class RoomRoundData {
public:
    explicit RoomRoundData(Json round, const RoomRecordData* record = nullptr);

    const Json& serverData() const { return serverData_; }
    const RoomRecordData* getRecord() const { return record_; }
    int getRound() const;
    // The replay code as the server wrote it (a number or a text); "" without a round.
    Json getReplayId() const;
    std::string getReplayIdDes() const;
    const Json& getPlayers() const { return players_; }
    // That user's score in this round, or the text "error" when the round has none for them.
    Json getScoreByUid(const std::string& userId) const;
    std::string getEndTime() const;
    std::string getEndTimeDes() const;

private:
    Json serverData_;
    const RoomRecordData* record_;
    Json players_ = Json::array();
    std::map<std::string, Json> scores_;
};
