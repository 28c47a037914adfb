#pragma once

#include <memory>
#include <string>

#include "core/Json.h"

class RoomRecordData;

// One round of a finished room: its replay code and each player's score in it. Built by its
// room record (which owns it and outlives it) or alone, without a record.
class RoomRoundData {
public:
    explicit RoomRoundData(Json round, const RoomRecordData* record = nullptr);
    // A round of a record shares the record's JSON instead of copying it.
    RoomRoundData(std::shared_ptr<const Json> round, const RoomRecordData* record);

    const Json& serverData() const { return *serverData_; }
    const RoomRecordData* getRecord() const { return record_; }
    int getRound() const;
    // The replay code as the server wrote it (a number or a text); "" without a round.
    Json getReplayId() const;
    std::string getReplayIdDes() const;
    // The round's player list, in its order (an empty list without one).
    const Json& getPlayers() const;
    // That user's score in this round, or the text "error" when the round has none for them.
    Json getScoreByUid(const std::string& userId) const;
    std::string getEndTime() const;
    std::string getEndTimeDes() const;

private:
    std::shared_ptr<const Json> serverData_;
    const RoomRecordData* record_;
};
