/*
 * Connects the lobby's server paths to controller operations. The templates wrap a controller
 * member pointer in a handler, while routeByHand takes a ready lambda for paths that need a fixed
 * argument or two calls. The handlers pass on the reply, and some the request id; the leading int
 * and the request stop here, so an operation has to read its outcome from the reply itself. The
 * tables are grouped by topic and registered together under one handler group.
 */
#include "lobby/message/LobbyWatcher.h"

#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MailController.h"
#include "lobby/controller/MallController.h"
#include "lobby/controller/PayController.h"
#include "lobby/controller/ShopController.h"
#include "lobby/controller/UserInfoController.h"

namespace {

using G = GrpcDefines;

// A route that hands the reply alone to an operation of a controller.
template <class C>
void route(const CallDescriptor& d, void (C::*op)(const Json&)) {
    // The member pointer is captured by value, so the handler outlives this call. The controller
    // is looked up inside the lambda, when a message arrives, so registering a route does not
    // itself call getInstance on the controller.
    MessageCenter::getInstance().registerHandler(
        LobbyWatcher::GROUP, &d,
        [op](int, const Json& reply, const Json&, const std::string&) { (C::getInstance().*op)(reply); });
}

// A route that hands the reply and its request id on.
template <class C>
void route(const CallDescriptor& d, void (C::*op)(const Json&, const std::string&)) {
    // The compiler picks between the two route templates by the operation's parameter list. Adding
    // or dropping the id parameter of an operation therefore moves its route here or away without
    // a change in the tables.
    MessageCenter::getInstance().registerHandler(
        LobbyWatcher::GROUP, &d,
        [op](int, const Json& reply, const Json&, const std::string& id) { (C::getInstance().*op)(reply, id); });
}

// A route that keeps the reply: the path's only taker, run after every other handler of it.
template <class C>
void take(const CallDescriptor& d, void (C::*op)(Json&&)) {
    // Inside the lambda the named reply is an lvalue; without std::move it would not bind to the
    // operation's Json&& parameter.
    MessageCenter::getInstance().registerTakingHandler(
        LobbyWatcher::GROUP, &d,
        [op](int, Json&& reply, const Json&, const std::string&) { (C::getInstance().*op)(std::move(reply)); });
}

// Serves operations whose call shape fits neither route template, such as processJoinRoomData with
// its flag after the reply, and paths that end in more than one controller.
void routeByHand(const CallDescriptor& d, MessageCenter::Handler fn) {
    MessageCenter::getInstance().registerHandler(LobbyWatcher::GROUP, &d, std::move(fn));
}

// The mall_ prefix does not tell the owner: these paths are split between the shop, mall and pay
// controllers, so check the class in the member pointer before moving a line.
void routeShopAndMall() {
    route(G::mall_getMallList, &ShopController::processShopList);
    route(G::mall_purchaseItem, &ShopController::processShopBuy);
    route(G::mall_getPayData, &ShopController::processShopPay);
    route(G::mall_flushRechargeInfo, &ShopController::updatePay);
    // The goods list is moved into its controller rather than lent to it. Another handler for this
    // path has to go through route, which only reads the reply.
    take(G::mall_getGoodsList, &MallController::processMallGoodsData);
    route(G::mall_getUserMallLimitInfo, &MallController::processUserLimitInfo);
    route(G::mall_getAds, &MallController::processGetAds);
    route(G::mall_unifiedOrder, &MallController::processGetOrder);
    route(G::mall_flushRechargeResult, &MallController::processPayOK);
    route(G::mall_getRegionInfo, &MallController::processRegionInfo);
    route(G::mall_getGoodsInfoById, &MallController::processGoodsInfoData);
    route(G::mall_checkAppstorePay, &PayController::processAppstorePay);
    route(G::mall_getActivityInfo, &MallController::processUserActivity);
}

// Player paths are shared out among the user info, gold transfer and activity controllers; the
// mail paths all end in MailController.
void routePlayerServices() {
    route(G::player_getChangeNickNameInfo, &UserInfoController::processModifyNameTimes);
    route(G::player_getBindAwardConf, &UserInfoController::processBindReward);
    route(G::player_changeNickName, &UserInfoController::processModifyNickName);
    route(G::player_changeUserInfo, &UserInfoController::processModifyUserInfo);
    route(G::player_checkPhone, &UserInfoController::processPhoneMsgCode);
    route(G::player_bindPhone, &UserInfoController::processBindPhone);
    route(G::player_bindIDCard, &UserInfoController::processBindIDCards);
    route(G::player_bindWechat, &UserInfoController::processbindWechat);
    route(G::player_changeUserInfoFirstTime, &UserInfoController::processRegister);
    route(G::player_getItemTransferInfo, &GoldTransferController::processItemTransferInfo);
    route(G::player_doItemTransfer, &GoldTransferController::doItemTransferReply);
    route(G::player_getActivityConf, &ActivityController::processActivityList);
    route(G::mail_getZpMails, &MailController::processMailListData);
    route(G::mail_getReceiveZpMails, &MailController::processMailRewardList);
    route(G::mail_receiveZpMails, &MailController::processReceiveMails);
    route(G::mail_setReadedZpMails, &MailController::processReadyMails);
    route(G::mail_deleteZpMails, &MailController::processDelMails);
    route(G::mail_flushZpMail, &MailController::processUpdateMailList);
    route(G::mail_flushReceiveZpMail, &MailController::processUpdateMailRewardList);
    route(G::mail_sendZpMails, &MailController::processSendMail);
}

void routeRooms() {
    using R = LobbyRoomController;
    // A join result is a fresh entry, never a sync.
    routeByHand(G::gameDispatcher_joinRoom, [](int, const Json& reply, const Json&, const std::string&) {
        R::getInstance().processJoinRoomData(reply, false);
    });
    route(G::room_leave, &R::processLeaveRoom);
    route(G::room_sitDown, &R::processSitDown);
    route(G::room_vote, &R::processVote);
    route(G::room_ready, &R::processReadyGame);
    route(G::room_offline, &R::processOfflineGame);
    // The id tells which of the controller's own sync requests a reply answers.
    routeByHand(G::room_sync, [](int, const Json& reply, const Json&, const std::string& id) {
        R::getInstance().processJoinRoomData(reply, true, id);
    });
    // The room's end first; the task list then refreshes with the game just played.
    routeByHand(G::room_finish, [](int, const Json& reply, const Json&, const std::string&) {
        // One handler makes both calls, so their order is fixed here and does not hang on the
        // order of registrations. Both get the same const reply.
        R::getInstance().processRoomFinish(reply);
        LobbyTaskController::getInstance().updateAllTasks(reply);
    });
    route(G::room_kick, &R::processKickPlayer);
    route(G::room_location, &R::processRoomLocation);
    route(G::room_init, &R::processRoomInit);
    route(G::room_getRecordRounds, &R::processGameRoundsResult);
    route(G::room_sendEmoji, &R::processEmojiError);
}

// Two room_ paths belong to the record controller, while room_getRecordRounds stays with the room
// controller in routeRooms.
void routeRecordsAndTasks() {
    route(G::room_getRecords, &LobbyRecordController::processLobbyRecord);
    route(G::room_getReplay, &LobbyRecordController::processReplayGame);
    route(G::task_getPlatformTask, &LobbyTaskController::processGetTasks);
    route(G::task_takeAwards, &LobbyTaskController::processGetAwards);
}

}  // namespace

// Nothing here remembers an earlier call, so this is to run once; lobby::init calls it after the
// controllers' listeners are in place. The four tables share no path, so their order among
// themselves does not matter.
void LobbyWatcher::registerHandlers() {
    routeShopAndMall();
    routePlayerServices();
    routeRooms();
    routeRecordsAndTasks();
}
