/*
 * Ties the club's server messages to the controllers that handle them. One table pairs a call
 * descriptor with a fixed handler or with an empty one, and both public methods read that table,
 * so the registered set and the listed set cannot drift apart. Registration hands the rows to the
 * message center's club group; from then on a reply runs its pending callback and then the fixed
 * handler, if the row has one.
 */
#include "club/message/ClubMsgRegister.h"

#include <functional>
#include <utility>

#include "club/controller/ClubInviteJoinRoomController.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubPushSubjectController.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/message/ClubMessage.h"
#include "core/message/GrpcDefines.h"

namespace {

using G = GrpcDefines;
using FixedHandler = std::function<void(const Json&)>;

// Each handler looks its controller up when the message arrives, so a test director gets
// its own controllers.
template <class C>
FixedHandler on(void (C::*method)(const Json&)) {
    // Only the member pointer is captured, never a controller, so the rows can outlive the
    // controllers of one director.
    return [method](const Json& reply) { (C::getInstance().*method)(reply); };
}

// Built at the first call and kept for the rest of the program, so the references given out stay
// valid. A message without a fixed handler still needs its row: registering the descriptor is what
// lets the one-shot callbacks filed for its replies run.
const std::vector<std::pair<const CallDescriptor*, FixedHandler>>& table() {
    static const std::vector<std::pair<const CallDescriptor*, FixedHandler>> rows = {
        {&G::room_getPrivateInfo,
         [](const Json& reply) {
             // This row has its own lambda because it chains two steps, which `on` cannot express.
             ClubSetRulesPanelController& rules = ClubSetRulesPanelController::getInstance();
             // The reply is processed first, and what that gives becomes the argument of the next
             // request.
             rules.sendGetConfigTemplates(rules.processGetPrivateInto(reply));
         }},
        {&G::room_getConfigTemplates, on(&ClubSetRulesPanelController::processGetConfigTemplates)},
        {&G::room_create, on(&ClubSetRulesPanelController::processCreateRoom)},
        {&G::room_join, on(&ClubJoinClubController::processJoin)},
        {&G::room_leave, {}},
        {&G::room_sync, {}},
        {&G::room_getPlayingRooms, {}},
        {&G::room_setClientData, {}},
        {&G::room_getClientData, {}},
        {&G::room_deleteClientData, {}},
        {&G::club_switchSubscribe, {}},
        {&G::club_closeMQ, {}},
        {&G::club_pushSubject, on(&ClubPushSubjectController::processPushSubject)},
        {&G::club_getDefaultSetting, {}},
        {&G::club_getClubList, {}},
        {&G::club_isProxy, {}},
        {&G::club_getConfigTemplates, {}},
        {&G::club_create, {}},
        {&G::club_getClubInfo, on(&ClubManagerClubController::processGetClubInfo)},
        {&G::club_joinClub, on(&ClubJoinClubController::processJoinClub)},
        {&G::club_createDesk, on(&ClubManagerClubController::processCreateDesk)},
        {&G::club_createPlayWay, {}},
        {&G::club_deletePlayWay, {}},
        {&G::club_savePlayWay, {}},
        {&G::club_createCustomConfig, {}},
        {&G::club_deleteCustomConfig, {}},
        {&G::club_saveCustomConfig, {}},
        {&G::club_getDeskInfos, {}},
        {&G::club_changeClubName, {}},
        {&G::club_exitClub, {}},
        {&G::club_dismissClub, {}},
        {&G::club_getVerifyCode, {}},
        {&G::club_getDeskInfo, {}},
        {&G::club_dismissClubDesk, {}},
        {&G::club_getClubTrends, {}},
        {&G::club_getMemberList, {}},
        {&G::club_getBriefById, {}},
        {&G::club_banOrUnBanGame, {}},
        {&G::club_getApproveList, {}},
        {&G::club_approveJoinClub, {}},
        {&G::club_invite, {}},
        {&G::club_changeMemberMark, {}},
        {&G::club_kickMember, {}},
        {&G::club_switchVicePresident, {}},
        {&G::club_setOrUnSetPartner, {}},
        {&G::club_getSelectPartners, {}},
        {&G::club_changePartner, {}},
        {&G::club_getMemberRanks, {}},
        {&G::club_getPartnerTabs, {}},
        {&G::club_getPartnerRanks, {}},
        {&G::club_getRecords, {}},
        {&G::club_getReplays, {}},
        {&G::club_getRecord, {}},
        {&G::club_getFriends, {}},
        {&G::club_inviteGame, {}},
        {&G::club_pushInviteGame, on(&ClubInviteJoinRoomController::showPushInvite)},
        {&G::club_getRedDot, on(&ClubManagerClubController::processRedDot)},
        {&G::club_pushRedDot, on(&ClubManagerClubController::processRedDot)},
        {&G::club_useMonthCard, {}},
        {&G::item_getUserMonthCards, {}},
        {&G::item_synItemConf, {}},
        {&G::item_getOneMonthCard, {}},
        {&G::mall_getGoodsInfoById, {}},
    };
    return rows;
}

}  // namespace

void ClubMsgRegister::registerAll() {
    // An empty handler is passed on as it is, which registers the descriptor for callbacks alone.
    for (const auto& [descriptor, handler] : table()) CLUB_WATCHER_REGISTER(*descriptor, handler);
}

const std::vector<const CallDescriptor*>& ClubMsgRegister::descriptors() {
    // Filled once from the table, in row order. The pointers refer to the descriptors of
    // GrpcDefines and own nothing, so callers must not delete them.
    static const std::vector<const CallDescriptor*> list = [] {
        std::vector<const CallDescriptor*> out;
        for (const auto& row : table()) out.push_back(row.first);
        return out;
    }();
    return list;
}
