#pragma once

#include <string>

#include "core/Json.h"

// Creating and joining clubs and rooms by number: the join reply hands the room to the lobby; the club join request is
// filled in by the club screens. One per director; main thread only.
class ClubJoinClubController {
public:
    // The room keypad, which closes once a join by number has succeeded.
    static constexpr const char* JOIN_CLUB_PANEL = "ClubJoinClubPanel";

    static ClubJoinClubController& getInstance();

    // Opens the room keypad; its complete six digits are sent as a join.
    void openJoinRoom();
    void sendJoin(const std::string& code);
    void processJoin(const Json& reply);
    void processJoinClub(const Json& reply);
};
