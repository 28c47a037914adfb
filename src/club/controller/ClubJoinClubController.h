#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

// Joining clubs and rooms by number. Every room join of the client goes through `sendJoin`; a
// joined room goes to the lobby. A club join sends the request, which the club's owner
// approves later. One per director; main thread only.
class ClubJoinClubController : public Service<ClubJoinClubController> {
public:
    // The room keypad, which closes once a join by number has succeeded.
    static constexpr const char* JOIN_CLUB_PANEL = "ClubJoinClubPanel";

    // Opens the room keypad; its complete six digits are sent as a join.
    void openJoinRoom();
    void sendJoin(const std::string& code);
    void processJoin(const Json& reply);
    // Refreshes the club data first and checks the join limit.
    void openJoinClub();
    // From inside a club: the keypad at once, with no limit check.
    void openJoinClubInClub();
    void sendJoinClub(const std::string& clubId);
    void processJoinClub(const Json& reply);
};
