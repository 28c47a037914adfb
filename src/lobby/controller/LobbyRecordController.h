#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}
class RoomRecordData;

// The lobby's record of finished rooms and their replays; built with the records issue, so its replies are only noted
// for now. One per director (getInstance), main thread only.
class LobbyRecordController {
public:
    // The record lists' game filters, in their order: {name (shown), games (the keys sent)}.
    static const Json SHOW_TYPE;
    // How many days before today the record lists reach back.
    static constexpr int LIMIT_DAYS = 30;

    static LobbyRecordController& getInstance();
    explicit LobbyRecordController(eng::Director& director);

    void processLobbyRecord(const Json& reply);
    void processReplayGame(const Json& reply);
    void sendReplayGame(const Json& replayId, const Json& record = nullptr);
    void openLobbyRecord();
    // Opens the playback list of one record's rounds (a record row's "牌局回放").
    void openPlaybackPanel(const RoomRecordData& record);

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
