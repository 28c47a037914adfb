// The lobby's routes through the real message center and event bus: every lobby path and
// lobby event reaches the operation that takes it.
#include <functional>

#include "LobbyRoomBed.h"
#include "club/config/ClubEventConfig.h"
#include "common/controller/ReconnectController.h"
#include "config/CoreEventDefines.h"
#include "core/message/GrpcDefines.h"
#include "lobby/controller/MallController.h"
#include "lobby/controller/ShopController.h"
#include "lobby/message/LobbyWatcher.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"
#include "support/DebugLogLines.h"

namespace {

namespace L = LobbyEventConfig;

using Count = std::function<int()>;

// Each controller logs the operations it takes; the log's lines tell which one a route reached.
class LobbyRoutesTest : public LobbyRoomBed {
protected:
    Count logged(const std::string& controller, const char* operation) {
        return [this, line = controller + "." + operation] { return log.count(line); };
    }

    DebugLogLines log;
};

TEST_F(LobbyRoutesTest, EveryServiceMessageReachesItsController) {
    struct Case {
        const char* path;
        Count calls;
    };
    const Case cases[] = {
        {"player.getChangeNickNameInfo", logged("UserInfoController", "processModifyNameTimes")},
        {"player.getBindAwardConf", logged("UserInfoController", "processBindReward")},
        {"player.changeNickName", logged("UserInfoController", "processModifyNickName")},
        {"player.changeUserInfo", logged("UserInfoController", "processModifyUserInfo")},
        {"player.checkPhone", logged("UserInfoController", "processPhoneMsgCode")},
        {"player.bindPhone", logged("UserInfoController", "processBindPhone")},
        {"player.bindIDCard", logged("UserInfoController", "processBindIDCards")},
        {"player.bindWechat", logged("UserInfoController", "processbindWechat")},
        {"player.changeUserInfoFirstTime", logged("UserInfoController", "processRegister")},
        {"player.getItemTransferInfo", logged("GoldTransferController", "processItemTransferInfo")},
        {"player.doItemTransfer", logged("GoldTransferController", "doItemTransferReply")},
        {"player.getActivityConf", logged("ActivityController", "processActivityList")},
        {"mail.getZpMails", logged("MailController", "processMailListData")},
        {"mail.getReceiveZpMails", logged("MailController", "processMailRewardList")},
        {"mail.receiveZpMails", logged("MailController", "processReceiveMails")},
        {"mail.setReadedZpMails", logged("MailController", "processReadyMails")},
        {"mail.deleteZpMails", logged("MailController", "processDelMails")},
        {"mail.flushZpMail", logged("MailController", "processUpdateMailList")},
        {"mail.flushReceiveZpMail", logged("MailController", "processUpdateMailRewardList")},
        {"mail.sendZpMails", logged("MailController", "processSendMail")},
        {"room.getRecords", logged("LobbyRecordController", "processLobbyRecord")},
        {"room.getReplay", logged("LobbyRecordController", "processReplayGame")},
        {"task.getPlatformTask", logged("LobbyTaskController", "processGetTasks")},
        {"task.takeAwards", logged("LobbyTaskController", "processGetAwards")},
        // The room's end reaches the task list after the room controller.
        {"room.finish", logged("LobbyTaskController", "updateAllTasks")},
    };
    for (const Case& c : cases) {
        // A failed reply reaches the operation like a good one.
        push(c.path, {{"statusCode", 1}});
        settle(2);
        EXPECT_EQ(c.calls(), 1) << c.path;
    }
}

// The mall's replies and pushes reach the mall and pay controllers: each leaves its mark.
TEST_F(LobbyRoutesTest, MallMessagesReachTheMallAndPayControllers) {
    MallController& mall = MallController::getInstance();
    const Json goods = {{"mallId", 5}, {"goodsName", "a"}, {"costItem", {{{"itemId", 108}, {"num", 3}}}}};
    const Json activity = {{"mallId", "5"}, {"beginTime", "2000-01-01 00:00:00"}, {"endTime", "2999-01-01 00:00:00"}};
    push("mall.getRegionInfo", {{"statusCode", 0}});
    push("mall.getGoodsList", {{"statusCode", 0}, {"goodsList", {goods}}});
    push("mall.getUserMallLimitInfo",
         {{"statusCode", 0}, {"limitInfo", {{{"goodsId", 5}, {"totalNum", 2}, {"num", 2}}}}});
    push("mall.getActivityInfo", {{"statusCode", 0}, {"activityInfo", Json::array({activity})}});
    push("mall.getAds", {{"statusCode", 0}, {"ads", {{{"type", 1}}}}});
    push("mall.getGoodsInfoById", {{"goodsInfo", {{"mallId", 5}, {"goodsName", "b"}}}});
    push("mall.unifiedOrder", {{"codeMsgReply", {{"resultCode", 3}, {"message", "不能买"}}}});
    push("mall.flushRechargeResult", {{"result", 1}, {"msg", "没付成"}});
    push("mall.checkAppstorePay", {{"statusCode", 0}});
    settle(2);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{MallController::NO_REGION_ALERT, "不能买"}));
    const MallData* loaded = mall.getMallData(5);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getMaxCount(), 0) << "the limit record's allowance is spent";
    EXPECT_TRUE(loaded->isInActivity());
    EXPECT_EQ(loaded->getName(), "b");
    EXPECT_EQ(mall.getMallAdData().size(), 1u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"没付成"});
    EXPECT_EQ(log.count("[PAY] receipt reply for no report of this run"), 1);
}

// The item shop's replies and push reach the shop controller: each leaves its mark.
TEST_F(LobbyRoutesTest, ShopMessagesReachTheShopController) {
    ShopController& shop = ShopController::getInstance();
    push("mall.getMallList", {{"mallList", {{{"mallId", 7}, {"name", "元宝x6"}, {"saleTypeID", 5}}}}});
    push("mall.purchaseItem", {{"codeMsgReply", {{"message", "兑换成功"}}}});
    push("mall.flushRechargeInfo", {{"message", "充值成功"}});
    settle(2);
    ASSERT_NE(shop.getShop(7), nullptr);
    EXPECT_TRUE(shop.isLoaded());
    EXPECT_EQ(toasts(), (std::vector<std::string>{"兑换成功", "充值成功"}));
    shop.sendPay(ShopController::PAY_TYPE::WECHAT, shop.getShop(7));
    push("mall.getPayData", {{"data", "no record"}});
    settle(2);
    EXPECT_EQ(log.count("[PAY] get wechat pay json error"), 1);
}

TEST_F(LobbyRoutesTest, MallEventsReachTheMallController) {
    MallController& mall = MallController::getInstance();
    EventUtils::dispatchEvent(L::LOBBY_EVT_BUY_GOODS);
    EXPECT_EQ(mall.getBuyingGoods(), nullptr) << "no goods: no purchase";
    EventUtils::dispatchEvent(L::LOBBY_EVT_BUY_GOODS,
                              {{"goodsInfo", {{"mallId", 9}, {"costItem", {{{"itemId", 106}, {"num", 600}}}}}}});
    ASSERT_NE(mall.getAlertPurchase(), nullptr) << "priced in money: the pay-method dialog's purchase";
    EXPECT_EQ(mall.getAlertPurchase()->paid->getMallId(), 9);
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENSHOPPANEL, 3);
    settle();
    EXPECT_EQ(sent("mall.getRegionInfo").size(), 1u);
    EXPECT_EQ(mall.getWantedRegion(), 3);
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
        {L::LOBBY_EVT_SHARE, {{"shareFuncType", 1}, {"data", 1}}, logged("ShareController", "openSharePanel"), 1},
        {L::LOBBY_EVT_SHARE, {{"data", 1}}, logged("ShareController", "openSharePanel"), 1},
        {L::LOBBY_EVT_OPENBINDPHONE, nullptr, logged("UserInfoController", "openBindPhone"), 1},
        {L::LOBBY_EVT_REPLAY_GAME, "778899", logged("LobbyRecordController", "sendReplayGame"), 1},
        {L::LOBBY_EVT_REPLAY_GAME_BY_RECORD, {{"record", 1}}, logged("LobbyRecordController", "sendReplayGame"), 1},
        {L::LOBBY_EVT_REPLAY_GAME_BY_RECORD, {{"replayId", 5}}, logged("LobbyRecordController", "sendReplayGame"), 2},
        {L::LOBBY_EVT_WECAHT_BIND, nullptr, logged("UserInfoController", "openWechat"), 1},
        {L::TASK_UPDATE_RED, nullptr, logged("LobbyTaskController", "isAllReceive"), 1},
        {L::TASK_FINISH_SHARE, {{"sharePlatType", 1}}, logged("LobbyTaskController", "finishShareTask"), 0},
        {L::TASK_FINISH_SHARE,
         {{"sharePlatType", 1}, {"shareFuncType", 2}},
         logged("LobbyTaskController", "finishShareTask"),
         1},
        {L::TASK_SHARE_FAILURE, nullptr, logged("LobbyTaskController", "cancelTaskFinish"), 1},
        {L::TASK_RECEIVE_AWARDS, nullptr, logged("LobbyTaskController", "requestGetAwards"), 1},
        {CORE_NEXT_DAY, nullptr, logged("LobbyTaskController", "updateAllTasks"), 1},
    };
    for (const Case& c : cases) {
        EventUtils::dispatchEvent(c.event, c.data);
        EXPECT_EQ(c.calls(), c.expected) << c.event << " " << c.data.dump();
    }
}

// A room handed to the lobby (a join's or creation's reply) reaches both the reconnect
// controller, which keeps it as the current room, and the room controller, which takes it.
TEST_F(LobbyRoutesTest, AHandedOverRoomReachesTheReconnectAndTheRoomController) {
    ASSERT_EQ(ReconnectController::getInstance().getCurRoom(), nullptr);
    EventUtils::dispatchEvent(L::LOBBY_EVT_ENTERLOBBYROOM,
                              {{"statusCode", 0}, {"room", waitingRoom(246810, {"1", kMe}, "1")}});
    const Json* kept = ReconnectController::getInstance().getCurRoom();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(Record::id(*kept, "code"), "246810");
    ASSERT_NE(rooms().getCurRoom(), nullptr);
    EXPECT_EQ(rooms().getCurRoom()->getRoomCode(), "246810");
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
