/*
 * Lets the player type a room or club number on one shared keypad, sends it and deals with the
 * answer. The two uses differ in the number of digits, the texts and the callback given to the
 * keypad. Sending and answering are separate steps: `sendJoin` and `sendJoinClub` put up the
 * loading mask, and `processJoin` and `processJoinClub` must be called with the reply to take it
 * down again.
 */
#include "club/controller/ClubJoinClubController.h"

#include <stdexcept>

#include "club/ClubLocalize.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/message/ClubMessage.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/ClubJoinClubPanel.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "names/LobbyEventConfig.h"

namespace {

constexpr int kRoomDigits = 6;
constexpr int kClubDigits = 7;

}  // namespace

void ClubJoinClubController::openJoinRoom() {
    ClubJoinClubPanel::open([](const std::string& code) { ClubJoinClubController::getInstance().sendJoin(code); },
                            kRoomDigits, "加入${roomAlias}", "${roomAlias}");
}

// The code stays a string all the way, so a number such as "012345" keeps its leading zero and its
// six digits.
void ClubJoinClubController::sendJoin(const std::string& code) {
    clubShowLoading();
    (void)MessageCenter::getInstance().sendMsg(&GrpcDefines::room_join, Json{{"code", code}});
}

void ClubJoinClubController::openJoinClub() {
    ClubManagerClubController::getInstance().initEnter([this] {
        ClubManager& manager = ClubManager::getInstance();
        // Tested before the limit, so a player whose club data has not arrived is told to wait and
        // not that the limit is reached.
        if (!manager.isInit()) {
            DisplayUtils::openAlert(ClubLocalize::format("正在初始化${clubAlias}数据"));
        } else if (manager.isCanJoinClub()) {
            openJoinClubInClub();
        } else {
            DisplayUtils::openAlert(ClubLocalize::format("已达到加入${clubAlias}上限"));
        }
    });
}

void ClubJoinClubController::openJoinClubInClub() {
    ClubJoinClubPanel::open([](const std::string& id) { ClubJoinClubController::getInstance().sendJoinClub(id); },
                            kClubDigits, "加入${clubAlias}", "${clubAlias}");
}

void ClubJoinClubController::sendJoinClub(const std::string& clubId) {
    clubShowLoading();
    clubSendMsg(GrpcDefines::club_joinClub, Json{{"clubId", clubId}});
}

// Success means only that the request was accepted for approval, so no club is added or entered
// here. A missing result counts as -1 and so as a failure, which leaves the keypad open.
void ClubJoinClubController::processJoinClub(const Json& reply) {
    clubHideLoading();
    if (reply.is_object() && reply.value("result", Json(-1)) == Json(0)) {
        clubClosePanel(JOIN_CLUB_PANEL);
        DisplayUtils::openAlert(ClubLocalize::format("加入申请已发送, 请等待${clubOwnerAlias}确认"));
        return;
    }
    const Json msg = reply.is_object() ? reply.value("msg", Json("")) : Json("");
    // A message that is not a string is shown as its JSON text, because reading it as a string
    // would throw.
    DisplayUtils::openAlert(msg.is_string() ? msg.get<std::string>() : msg.dump());
}
void ClubJoinClubController::processJoin(const Json& reply) {
    clubHideLoading();
    const int status = reply.is_object() && reply.value("statusCode", Json(0)).is_number_integer()
                           ? reply["statusCode"].get<int>()
                           : -1;
    // A reply that is no object, or a status of another type such as the string "0", arrives here
    // as -1 and is shown as an error. The keypad stays open in that case.
    if (status != 0) {
        clubShowError(status);
        return;
    }
    // The club lobby keeps its keypad-free screen; elsewhere the keypad goes once the room is ours.
    if (!PanelManager::getInstance().getPanel("ClubLobbyPanel")) clubClosePanel(JOIN_CLUB_PANEL);
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_ENTERLOBBYROOM, reply);
}
