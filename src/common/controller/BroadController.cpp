#include "common/controller/BroadController.h"

#include <stdexcept>

#include "common/init.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"

BroadController& BroadController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("BroadController needs a director");
    return director->service<BroadController>();
}

void BroadController::sendGetBroad() {
    MessageCenter::getInstance().sendMsg(&GrpcDefines::player_getSystemRadio, {{"gameId", common::SERVER_GAME_ID()}});
}
