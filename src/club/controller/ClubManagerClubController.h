#pragma once

#include "core/Json.h"

// Managing a club: club info, desks, rule sets and red dots. Rule sets are created and saved through the standard
// request; the rest is filled in by the club screens. One per director; main thread only.
class ClubManagerClubController {
public:
    static ClubManagerClubController& getInstance();

    void processGetClubInfo(const Json& reply);
    void processCreateDesk(const Json& reply);
    void processRedDot(const Json& reply);
    void sendCreateCustomConfig(const Json& request);
    void sendSaveCustomConfig(const Json& request);
};
