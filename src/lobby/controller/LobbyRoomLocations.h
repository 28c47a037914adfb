#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"

class CurrentRoom;

// The room controller's locations: the player's own fix, asked of the location service and
// reported to the server, and the locations the server pushes for the room's players. Main
// thread only.
class LobbyRoomLocations {
public:
    explicit LobbyRoomLocations(CurrentRoom& room) : room_(room) {}
    LobbyRoomLocations(const LobbyRoomLocations&) = delete;
    LobbyRoomLocations& operator=(const LobbyRoomLocations&) = delete;

    // Asks the location service for one fix, at most once per clock second.
    void gpsRun();
    void sendSetLocation(const Json& location);
    // `room_location`: the players of the current room get their new locations.
    void processRoomLocation(const Json& reply);
    // The location service's answer; a fix found in it is reported to the server. The answer
    // is not logged: the log file may be uploaded and a fix is private.
    void onLocationAnswer(const Json& answer);
    // The location record in an answer of the location service on that platform, or none
    // when the answer lacks the needed parts.
    static std::optional<Json> locationFromAnswer(const Json& answer, const std::string& platform);

private:
    CurrentRoom& room_;
    int64_t lastLocationTime_ = 0;
};
