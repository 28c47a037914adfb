#pragma once

#include "core/Json.h"
#include "core/util/Service.h"

// Shows a pushed invitation into a club room, telling the dialog whether the player still
// sits in a room. Holds no state. One per director; main thread only.
class ClubInviteJoinRoomController : public Service<ClubInviteJoinRoomController> {
public:
    static constexpr const char* PANEL = "club.views.panels.ClubPushInviteJoinRoomPanel";

    void showPushInvite(const Json& push);
};
