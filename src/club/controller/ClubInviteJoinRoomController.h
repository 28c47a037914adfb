#pragma once

#include "core/Json.h"

// Shows a pushed invitation into a club room, telling the dialog whether the player still
// sits in a room. Holds no state. One per director; main thread only.
class ClubInviteJoinRoomController {
public:
    static constexpr const char* PANEL = "club.views.panels.ClubPushInviteJoinRoomPanel";

    static ClubInviteJoinRoomController& getInstance();

    void showPushInvite(const Json& push);
};
