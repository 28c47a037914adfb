#include "club/controller/ClubJoinClubController.h"

#include <stdexcept>

#include "club/views/ClubViewKit.h"
#include "club/views/panels/ClubJoinClubPanel.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "lobby/config/LobbyEventConfig.h"

namespace {

constexpr const char* kTag = "ClubJoinClubController";
constexpr int kRoomDigits = 6;

}  // namespace

ClubJoinClubController& ClubJoinClubController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ClubJoinClubController needs a director");
    return director->service<ClubJoinClubController>();
}

void ClubJoinClubController::openJoinRoom() {
    ClubJoinClubPanel::open([](const std::string& code) { ClubJoinClubController::getInstance().sendJoin(code); },
                            kRoomDigits, "加入${roomAlias}", "${roomAlias}");
}

void ClubJoinClubController::sendJoin(const std::string& code) {
    clubShowLoading();
    (void)MessageCenter::getInstance().sendMsg(&GrpcDefines::room_join, Json{{"code", code}});
}

void ClubJoinClubController::processJoinClub(const Json& reply) {
    printLog(kTag, "==>> processJoinClub not yet handled");
}
void ClubJoinClubController::processJoin(const Json& reply) {
    clubHideLoading();
    const int status = reply.is_object() && reply.value("statusCode", Json(0)).is_number_integer()
                           ? reply["statusCode"].get<int>()
                           : -1;
    if (status != 0) {
        clubShowError(status);
        return;
    }
    // The club lobby keeps its keypad-free screen; elsewhere the keypad goes once the room is ours.
    if (!PanelManager::getInstance().getPanel("ClubLobbyPanel")) clubClosePanel(JOIN_CLUB_PANEL);
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_ENTERLOBBYROOM, reply);
}
