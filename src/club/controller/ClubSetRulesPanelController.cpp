#include "club/controller/ClubSetRulesPanelController.h"

#include "club/ClubLocalize.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "lobby/config/LobbyEventConfig.h"
#include "lobby/views/common/LobbyPanels.h"

ClubSetRulesPanelController& ClubSetRulesPanelController::getInstance() {
    return eng::Director::getInstance()->service<ClubSetRulesPanelController>();
}

void ClubSetRulesPanelController::registerHandlers(MessageCenter& center) {
    center.registerHandler("club", &GrpcDefines::room_create,
                           [](int, const Json& reply, const Json&, const std::string&) {
                               ClubSetRulesPanelController::getInstance().processCreateRoom(reply);
                           });
}

void ClubSetRulesPanelController::sendCreateRoom(const Json& serverForm) {
    DisplayUtils::showLoading("正在请求数据");
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_create, {{"roomType", 1}, {"config", serverForm}});
}

void ClubSetRulesPanelController::processCreateRoom(const Json& reply) {
    DisplayUtils::hideLoading();
    const int status = reply.is_object() && reply.contains("statusCode") && reply["statusCode"].is_number()
                           ? reply["statusCode"].get<int>()
                           : 0;
    if (status != 0) {
        DisplayUtils::openAlert(ClubLocalize::errorRoomText(status));
        return;
    }
    LobbyPanels::close("ClubSetRulesPanel");
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_ENTERLOBBYROOM, reply);
}
