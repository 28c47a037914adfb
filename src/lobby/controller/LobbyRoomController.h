#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "lobby/model/RoomData.h"

namespace eng {
class Director;
}

// The lobby's side of private rooms: the current room and the players' locations in it.
// One per director (reached through getInstance), main thread only.
class LobbyRoomController {
public:
    static LobbyRoomController& getInstance();
    explicit LobbyRoomController(eng::Director& director);

    RoomData* getCurRoom() const { return curRoom_.get(); }
    void setCurRoom(std::unique_ptr<RoomData> room) { curRoom_ = std::move(room); }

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
    std::unique_ptr<RoomData> curRoom_;
    int64_t lastLocationTime_ = 0;
};
