#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

class Club;

// Serves the club's record screens: fetches single game records once each (kept for the run),
// builds a record's replay rows, and hands replays and shares to the lobby. One per director;
// main thread only.
class ClubRecordController : public Service<ClubRecordController> {
public:
    // {clubId, recordId}: the cached record at once, else the server's.
    void getRecord(const Json& request, std::function<void(const Json& record)> callback);
    void startReplay(const Json& replayId, const Json& record = nullptr);
    void shareImageRecord(const Json& record);
    void shareTextRecord(const Json& record);
    void shareReplay(const Json& replay, const Json& record);
    // One row per round, latest end first; each row's players are those of the round, with
    // the round's score.
    static Json replayRows(const Json& record);
    void showReplayList(const Club& club, const Json& record);

private:
    std::map<std::string, Json> recordsCache_;
};
