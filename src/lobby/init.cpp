#include "lobby/init.h"

#include "lobby/controller/ActivityController.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/LobbyController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/message/LobbyWatcher.h"

void lobby::init() {
    // The controllers are made by the lobby's services in their publication order; only these
    // listen from the start.
    LobbyController::registerListeners();
    LobbyRoomController::registerListeners();
    UserInfoController::registerListeners();
    GoldTransferController::registerListeners();
    ActivityController::registerListeners();
    LobbyWatcher::registerHandlers();
}
