#include "lobby/init.h"

#include "lobby/controller/LobbyController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/message/LobbyWatcher.h"

void lobby::init() {
    // In publication order: LobbyController, GoldLobbyController, CustomerController,
    // ShopController, SettingController, UserInfoController, LobbyRoomController,
    // ShareController, ActivityController, MailController, PayController, MallController,
    // LobbyRecordController, HeadController, GoldTransferController, LobbyTaskController,
    // JumpController. Each is built on its first getInstance; only these two listen before that.
    LobbyController::registerListeners();
    LobbyRoomController::registerListeners();
    LobbyWatcher::registerHandlers();
}
