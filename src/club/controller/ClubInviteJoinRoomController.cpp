#include "club/controller/ClubInviteJoinRoomController.h"

#include <stdexcept>

#include "club/message/ClubMessage.h"
#include "club/views/ClubViewKit.h"
#include "core/message/GrpcDefines.h"
#include "engine/core/Director.h"

void ClubInviteJoinRoomController::showPushInvite(const Json& push) {
    // A player still seated elsewhere sees the invitation without the join button. Every
    // invitation gets a dialog of its own, on top of those still open.
    clubSendWithCallback(GrpcDefines::room_getPlayingRooms, Json::object(), [push](const Json& reply) {
        const Json rooms = reply.is_object() ? reply.value("playingRooms", Json()) : Json();
        clubCreatePanelWithForceSub(PANEL,
                                    Json{{"pushInviteGame", push}, {"isGaming", rooms.is_array() && !rooms.empty()}});
    });
}
