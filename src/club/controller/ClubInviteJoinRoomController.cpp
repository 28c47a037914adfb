#include "club/controller/ClubInviteJoinRoomController.h"

#include <stdexcept>

#include "core/Global.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kTag = "ClubInviteJoinRoomController";

}  // namespace

ClubInviteJoinRoomController& ClubInviteJoinRoomController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ClubInviteJoinRoomController needs a director");
    return director->service<ClubInviteJoinRoomController>();
}

void ClubInviteJoinRoomController::showPushInvite(const Json& push) {
    printLog(kTag, "==>> showPushInvite not yet handled");
}
