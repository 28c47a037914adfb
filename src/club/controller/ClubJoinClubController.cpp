#include "club/controller/ClubJoinClubController.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/views/panels/ClubJoinClubPanel.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "lobby/config/LobbyEventConfig.h"
#include "lobby/views/common/LobbyPanels.h"

namespace {

constexpr const char* kGroup = "club";
constexpr int kRoomDigits = 6;

}  // namespace

ClubJoinClubController& ClubJoinClubController::getInstance() {
    return eng::Director::getInstance()->service<ClubJoinClubController>();
}

void ClubJoinClubController::registerHandlers(MessageCenter& center) {
    center.registerHandler(kGroup, &GrpcDefines::room_join,
                           [](int, const Json& reply, const Json&, const std::string&) {
                               ClubJoinClubController::getInstance().processJoin(reply);
                           });
}

void ClubJoinClubController::registerListeners() {
    EventUtils::registeEventListener("ClubJoinClubController", CLUB_EVENT_OPEN_JOIN_ROOM,
                                     [](Json&) { ClubJoinClubController::getInstance().openJoinRoom(); });
}

void ClubJoinClubController::openJoinRoom() {
    ClubJoinClubPanel::open([](const std::string& code) { ClubJoinClubController::getInstance().sendJoin(code); },
                            kRoomDigits, "加入${roomAlias}", "${roomAlias}");
}

void ClubJoinClubController::sendJoin(const std::string& code) {
    DisplayUtils::showLoading("正在请求数据");
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_join, {{"code", code}});
}

void ClubJoinClubController::processJoin(const Json& reply) {
    DisplayUtils::hideLoading();
    const int status = reply.is_object() && reply.contains("statusCode") && reply["statusCode"].is_number()
                           ? reply["statusCode"].get<int>()
                           : 0;
    if (status != 0) {
        DisplayUtils::openAlert(ClubLocalize::errorRoomText(status));
        return;
    }
    if (!LobbyPanels::find("ClubLobbyPanel")) LobbyPanels::close("ClubJoinClubPanel");
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_ENTERLOBBYROOM, reply);
}
