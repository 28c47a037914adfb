#pragma once

#include "core/Json.h"

// Room invitations inside a club.
// One per director; main thread only.
class ClubInviteJoinRoomController {
public:
    static ClubInviteJoinRoomController& getInstance();

    void showPushInvite(const Json& push);
};
