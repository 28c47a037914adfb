// The lobby's routes through the real message center and event bus: every lobby path and
// lobby event reaches the operation that takes it.
#include <functional>

#include "LobbyRoomBed.h"
#include "club/config/ClubEventConfig.h"
#include "config/CoreEventDefines.h"
#include "core/message/GrpcDefines.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MailController.h"
#include "lobby/controller/MallController.h"
#include "lobby/controller/PayController.h"
#include "lobby/controller/ShareController.h"
#include "lobby/controller/ShopController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/message/LobbyWatcher.h"
#include "names/LobbyEventConfig.h"

namespace {

namespace L = LobbyEventConfig;

using Count = std::function<int()>;

template <class C>
Count callsOf(const char* operation) {
    return [operation] { return C::getInstance().callsOf(operation); };
}

using LobbyRoutesTest = LobbyRoomBed;

TEST_F(LobbyRoutesTest, EveryServiceMessageReachesItsController) {
    struct Case {
        const char* path;
        Count calls;
    };
    const Case cases[] = {
        {"mall.getMallList", callsOf<ShopController>("processShopList")},
        {"mall.purchaseItem", callsOf<ShopController>("processShopBuy")},
        {"mall.getPayData", callsOf<ShopController>("processShopPay")},
        {"mall.flushRechargeInfo", callsOf<ShopController>("updatePay")},
        {"mall.getGoodsList", callsOf<MallController>("processMallGoodsData")},
        {"mall.getUserMallLimitInfo", callsOf<MallController>("processUserLimitInfo")},
        {"mall.getAds", callsOf<MallController>("processGetAds")},
        {"mall.unifiedOrder", callsOf<MallController>("processGetOrder")},
        {"mall.flushRechargeResult", callsOf<MallController>("processPayOK")},
        {"mall.getRegionInfo", callsOf<MallController>("processRegionInfo")},
        {"mall.getGoodsInfoById", callsOf<MallController>("processGoodsInfoData")},
        {"mall.checkAppstorePay", callsOf<PayController>("processAppstorePay")},
        {"mall.getActivityInfo", callsOf<MallController>("processUserActivity")},
        {"player.getChangeNickNameInfo", callsOf<UserInfoController>("processModifyNameTimes")},
        {"player.getBindAwardConf", callsOf<UserInfoController>("processBindReward")},
        {"player.changeNickName", callsOf<UserInfoController>("processModifyNickName")},
        {"player.changeUserInfo", callsOf<UserInfoController>("processModifyUserInfo")},
        {"player.checkPhone", callsOf<UserInfoController>("processPhoneMsgCode")},
        {"player.bindPhone", callsOf<UserInfoController>("processBindPhone")},
        {"player.bindIDCard", callsOf<UserInfoController>("processBindIDCards")},
        {"player.bindWechat", callsOf<UserInfoController>("processbindWechat")},
        {"player.changeUserInfoFirstTime", callsOf<UserInfoController>("processRegister")},
        {"player.getItemTransferInfo", callsOf<GoldTransferController>("processItemTransferInfo")},
        {"player.doItemTransfer", callsOf<GoldTransferController>("doItemTransferReply")},
        {"player.getActivityConf", callsOf<ActivityController>("processActivityList")},
        {"mail.getZpMails", callsOf<MailController>("processMailListData")},
        {"mail.getReceiveZpMails", callsOf<MailController>("processMailRewardList")},
        {"mail.receiveZpMails", callsOf<MailController>("processReceiveMails")},
        {"mail.setReadedZpMails", callsOf<MailController>("processReadyMails")},
        {"mail.deleteZpMails", callsOf<MailController>("processDelMails")},
        {"mail.flushZpMail", callsOf<MailController>("processUpdateMailList")},
        {"mail.flushReceiveZpMail", callsOf<MailController>("processUpdateMailRewardList")},
        {"mail.sendZpMails", callsOf<MailController>("processSendMail")},
        {"room.getRecords", callsOf<LobbyRecordController>("processLobbyRecord")},
        {"room.getReplay", callsOf<LobbyRecordController>("processReplayGame")},
        {"task.getPlatformTask", callsOf<LobbyTaskController>("processGetTasks")},
        {"task.takeAwards", callsOf<LobbyTaskController>("processGetAwards")},
        // The room's end reaches the task list after the room controller.
        {"room.finish", callsOf<LobbyTaskController>("updateAllTasks")},
    };
    for (const Case& c : cases) {
        // A failed reply reaches the operation like a good one.
        push(c.path, {{"statusCode", 1}});
        settle(2);
        EXPECT_EQ(c.calls(), 1) << c.path;
    }
}

TEST_F(LobbyRoutesTest, RoomMessagesReachTheRoomControllerWithTheirFlags) {
    record({L::PLAYER_JOIN, L::PLAYER_OFFLINE_STATUS, L::PLAYER_LOCATION, CORE_SHOW_TOAST});
    rooms().setCurRoom(std::make_unique<RoomData>(waitingRoom(123456, {"1", kMe}, "1"), kMe));
    push("room.sitDown", {{"room", waitingRoom(123456, {"1", kMe, "3"}, "1")}});
    push("room.offline", {{"room", {{"code", 123456}, {"players", {{{"guid", "3"}, {"isOffline", true}}}}}}});
    push("room.location",
         {{"room", {{"code", 123456}, {"players", {{{"guid", "3"}, {"location", {{"city", "x"}}}}}}}}});
    push("room.sendEmoji", {{"statusCode", 1143}});
    settle();
    EXPECT_EQ(eventsNamed(L::PLAYER_JOIN).size(), 1u);
    EXPECT_EQ(eventsNamed(L::PLAYER_OFFLINE_STATUS).size(), 1u);
    EXPECT_EQ(eventsNamed(L::PLAYER_LOCATION).size(), 1u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"发送太频繁，稍后再试一下！"});

    // A join result is a fresh entry: the waiting room opens. A sync of the same room is not:
    // this player asked for it.
    rooms().setCurRoom(nullptr);
    rooms().sendRoomSync(123456);
    Json synced = waitingRoom(123456, {"1", kMe}, "1");
    synced["statusCode"] = 0;
    reply("room.sync", synced);
    settle();
    EXPECT_TRUE(sent("room.getConfigTemplates").empty());
    push("gameDispatcher.joinRoom", {{"room", waitingRoom(654321, {"1", kMe}, "1")}});
    settle();
    EXPECT_EQ(sent("room.getConfigTemplates").size(), 1u);
    EXPECT_EQ(rooms().getCurRoom()->getRoomCode(), "654321");
}

TEST_F(LobbyRoutesTest, EventsReachTheirOperationsAndThoseLackingDataDoNothing) {
    struct Case {
        const char* event;
        Json data;
        Count calls;
        int expected;
    };
    const Case cases[] = {
        {L::LOBBY_EVT_SHARE, {{"shareFuncType", 1}, {"data", 1}}, callsOf<ShareController>("openSharePanel"), 1},
        {L::LOBBY_EVT_SHARE, {{"data", 1}}, callsOf<ShareController>("openSharePanel"), 1},
        {L::LOBBY_EVT_OPENSHOPPANEL, 3, callsOf<MallController>("openMallByRegion"), 1},
        {L::LOBBY_EVT_BUY_GOODS, {{"goodsInfo", {{"id", 1}}}}, callsOf<MallController>("sendBuyAlert"), 1},
        {L::LOBBY_EVT_BUY_GOODS, nullptr, callsOf<MallController>("sendBuyAlert"), 1},
        {L::LOBBY_EVT_OPENBINDPHONE, nullptr, callsOf<UserInfoController>("openBindPhone"), 1},
        {L::LOBBY_EVT_REPLAY_GAME, "778899", callsOf<LobbyRecordController>("sendReplayGame"), 1},
        {L::LOBBY_EVT_REPLAY_GAME_BY_RECORD, {{"record", 1}}, callsOf<LobbyRecordController>("sendReplayGame"), 1},
        {L::LOBBY_EVT_REPLAY_GAME_BY_RECORD, {{"replayId", 5}}, callsOf<LobbyRecordController>("sendReplayGame"), 2},
        {L::LOBBY_EVT_WECAHT_BIND, nullptr, callsOf<UserInfoController>("openWechat"), 1},
        {L::TASK_UPDATE_RED, nullptr, callsOf<LobbyTaskController>("isAllReceive"), 1},
        {L::TASK_FINISH_SHARE, {{"sharePlatType", 1}}, callsOf<LobbyTaskController>("finishShareTask"), 0},
        {L::TASK_FINISH_SHARE,
         {{"sharePlatType", 1}, {"shareFuncType", 2}},
         callsOf<LobbyTaskController>("finishShareTask"),
         1},
        {L::TASK_SHARE_FAILURE, nullptr, callsOf<LobbyTaskController>("cancelTaskFinish"), 1},
        {L::TASK_RECEIVE_AWARDS, nullptr, callsOf<LobbyTaskController>("requestGetAwards"), 1},
        {CORE_NEXT_DAY, nullptr, callsOf<LobbyTaskController>("updateAllTasks"), 1},
    };
    for (const Case& c : cases) {
        EventUtils::dispatchEvent(c.event, c.data);
        EXPECT_EQ(c.calls(), c.expected) << c.event << " " << c.data.dump();
    }
    EXPECT_EQ(EventUtils::hasListener("LOBBY_CUSTOM_EVENT", L::LOBBY_EVT_ENTERLOBBYROOM), true);
}

TEST_F(LobbyRoutesTest, RoomEventsReachTheRoomController) {
    record({CLUB_EVENT_OPEN_JOIN_ROOM});
    EventUtils::dispatchEvent(L::LOBBY_EVT_ENTERLOBBYROOM);
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENGPSPANEL);
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENROOMRESULT);
    EXPECT_EQ(eventsNamed(CLUB_EVENT_OPEN_JOIN_ROOM).size(), 1u) << "no data and no room: the club's join dialog";
    EXPECT_EQ(toasts(), std::vector<std::string>{"不在私人场中，无法查看定位"});

    rooms().setCurRoom(std::make_unique<RoomData>(waitingRoom(123456, {"1", kMe}, "1"), kMe));
    EventUtils::dispatchEvent(L::LOBBY_EVT_READYGAME, true);
    EventUtils::dispatchEvent(L::LOBBY_EVT_LEAVEROOM);
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENROOMRESULT);
    settle();
    ASSERT_EQ(sent("room.ready").size(), 1u);
    EXPECT_EQ(sent("room.ready")[0].body, Json({{"code", 123456}, {"ready", true}}));
    EXPECT_EQ(sent("room.leave").size(), 1u);
    EXPECT_EQ(openedCount(LobbyRoomController::RESULT_PANEL), 1) << "no record yet: the sheet opens empty";
}

}  // namespace
