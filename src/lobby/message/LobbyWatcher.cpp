#include "lobby/message/LobbyWatcher.h"

#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "lobby/controller/LobbyRoomController.h"

namespace {

using Reply = void (LobbyRoomController::*)(const Json&);

void route(MessageCenter& center, const CallDescriptor& descriptor, Reply fn) {
    center.registerHandler(LobbyWatcher::GROUP, &descriptor,
                           [fn](int, const Json& reply, const Json&, const std::string&) {
                               (LobbyRoomController::getInstance().*fn)(reply);
                           });
}

}  // namespace

void LobbyWatcher::registerHandlers(MessageCenter& center) {
    using G = GrpcDefines;
    using C = LobbyRoomController;
    route(center, G::room_sitDown, &C::processSitDown);
    route(center, G::room_ready, &C::processReadyGame);
    route(center, G::room_offline, &C::processOfflineGame);
    route(center, G::room_kick, &C::processKickPlayer);
    route(center, G::room_vote, &C::processVote);
    route(center, G::room_location, &C::processRoomLocation);
    route(center, G::room_init, &C::processRoomInit);
    center.registerHandler(GROUP, &G::room_leave, [](int, const Json& reply, const Json&, const std::string& id) {
        LobbyRoomController::getInstance().processLeaveRoom(reply, id);
    });
}
