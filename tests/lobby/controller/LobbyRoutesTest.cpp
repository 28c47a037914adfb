// The lobby's routes through the real message center and event bus: every lobby path and
// lobby event reaches the operation that takes it.
#include <functional>

#include "LobbyRoomBed.h"
#include "club/config/ClubEventConfig.h"
#include "common/controller/ReconnectController.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/controller/MailController.h"
#include "lobby/controller/MallController.h"
#include "lobby/controller/ShopController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/message/LobbyWatcher.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"
#include "support/DebugLogLines.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

namespace L = LobbyEventConfig;

using Count = std::function<int()>;

// Each controller logs the operations it takes; the log's lines tell which one a route reached.
class LobbyRoutesTest : public LobbyRoomBed {
protected:
    // The count is wrapped in a closure because the case tables are built before anything is sent:
    // the log is searched when a row is checked, not when it is written. The line sought is the
    // two names joined by a dot, such as "LobbyRecordController.processLobbyRecord". The closure
    // holds this, so it must not outlive the test object.
    Count logged(const std::string& controller, const char* operation) {
        return [this, line = controller + "." + operation] { return log.count(line); };
    }

    // One log serves the whole test, so a count read from it is a running total and does not start
    // again for each case.
    DebugLogLines log;
};

TEST_F(LobbyRoutesTest, EveryServiceMessageReachesItsController) {
    int hidden = 0;
    // The listener holds a reference to the local counter, so it has to be gone before the test
    // returns; the removal at the end uses this same name. The loop checks with EXPECT, which goes
    // on after a failure, so the removal is still reached. An ASSERT there could return early and
    // leave the listener with a dead reference.
    EventUtils::registeEventListener("LobbyRoutesTest", LobbyEventConfig::ACT_HIDE_RED, [&hidden](Json&) { ++hidden; });
    struct Case {
        const char* path;
        Count calls;
    };
    const Case cases[] = {
        // Every reply of the list ends in the red-dot check: no tab activity, no dot.
        {"player.getActivityConf", [&hidden] { return hidden; }},
        {"room.getRecords", logged("LobbyRecordController", "processLobbyRecord")},
        {"room.getReplay", logged("LobbyRecordController", "processReplayGame")},
    };
    for (const Case& c : cases) {
        // A failed reply reaches the operation like a good one.
        push(c.path, {{"statusCode", 1}});
        settle(2);
        // Exactly one is asked for, so a path that is not wired fails, and so does one wired
        // twice.
        EXPECT_EQ(c.calls(), 1) << c.path;
    }
    EventUtils::removeAllListeners("LobbyRoutesTest");
}

// The mall's replies and pushes reach the mall and pay controllers: each leaves its mark.
TEST_F(LobbyRoutesTest, MallMessagesReachTheMallAndPayControllers) {
    MallController& mall = MallController::getInstance();
    const Json goods = {{"mallId", 5}, {"goodsName", "a"}, {"costItem", {{{"itemId", 108}, {"num", 3}}}}};
    // The activity gives mallId as the text "5" while the goods give the number 5, so the
    // isInActivity check below also proves that the two forms are matched. The far-apart dates
    // keep the activity running whenever the test is run.
    const Json activity = {{"mallId", "5"}, {"beginTime", "2000-01-01 00:00:00"}, {"endTime", "2999-01-01 00:00:00"}};
    push("mall.getRegionInfo", {{"statusCode", 0}});
    // The goods list goes out before the limit, activity and detail messages, which all speak of
    // goods 5. The detail carries the name "b" over the list's "a", so finding "b" at the end
    // shows that it was applied to the goods already loaded.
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
    // Both alerts are compared as one ordered list: the region reply, which names no region, comes
    // first, and the refused order's own message second. A message that raised an extra alert
    // would fail here too.
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{MallController::NO_REGION_ALERT, "不能买"}));
    const MallData* loaded = mall.getMallData(5);
    // The checks below go through this pointer, so a missing goods record has to stop the test
    // here.
    ASSERT_NE(loaded, nullptr);
    // The limit record sent above has totalNum 2 and num 2, which leaves 0 to buy.
    EXPECT_EQ(loaded->getMaxCount(), 0) << "the limit record's allowance is spent";
    EXPECT_TRUE(loaded->isInActivity());
    EXPECT_EQ(loaded->getName(), "b");
    EXPECT_EQ(mall.getMallAdData().size(), 1u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"没付成"});
    // The receipt reply answers nothing that this test sent, so the log line is the only mark by
    // which its route can be seen.
    EXPECT_EQ(log.count("[PAY] receipt reply for no report of this run"), 1);
}

// The item shop's replies and push reach the shop controller: each leaves its mark.
TEST_F(LobbyRoutesTest, ShopMessagesReachTheShopController) {
    ShopController& shop = ShopController::getInstance();
    // Goods 7 is loaded first because the payment further down is started with the record that
    // getShop(7) finds.
    push("mall.getMallList", {{"mallList", {{{"mallId", 7}, {"name", "元宝x6"}, {"saleTypeID", 5}}}}});
    push("mall.purchaseItem", {{"codeMsgReply", {{"message", "兑换成功"}}}});
    push("mall.flushRechargeInfo", {{"message", "充值成功"}});
    settle(2);
    ASSERT_NE(shop.getShop(7), nullptr);
    EXPECT_TRUE(shop.isLoaded());
    EXPECT_EQ(toasts(), (std::vector<std::string>{"兑换成功", "充值成功"}));
    // The payment is started before the pay data arrives, so that the data is taken as that of a
    // WeChat payment. The text "no record" cannot be read as a payment record, and the resulting
    // error line shows that the message arrived without a real payment being opened.
    shop.sendPay(ShopController::PAY_TYPE::WECHAT, shop.getShop(7));
    push("mall.getPayData", {{"data", "no record"}});
    settle(2);
    EXPECT_EQ(log.count("[PAY] get wechat pay json error"), 1);
}

TEST_F(LobbyRoutesTest, MallEventsReachTheMallController) {
    MallController& mall = MallController::getInstance();
    // The event is sent without data first, while no purchase exists, so that a null result can
    // only mean that the empty event was ignored.
    EventUtils::dispatchEvent(L::LOBBY_EVT_BUY_GOODS);
    EXPECT_EQ(mall.getBuyingGoods(), nullptr) << "no goods: no purchase";
    EventUtils::dispatchEvent(L::LOBBY_EVT_BUY_GOODS,
                              {{"goodsInfo", {{"mallId", 9}, {"costItem", {{{"itemId", 106}, {"num", 600}}}}}}});
    // The dialog's purchase is dereferenced on the next line, so its absence must end the test.
    ASSERT_NE(mall.getAlertPurchase(), nullptr) << "priced in money: the pay-method dialog's purchase";
    EXPECT_EQ(mall.getAlertPurchase()->paid->getMallId(), 9);
    // This event's data is the bare number 3 and not an object. It has to come back as the wanted
    // region, while the region list is requested from the server once.
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENSHOPPANEL, 3);
    settle();
    EXPECT_EQ(sent("mall.getRegionInfo").size(), 1u);
    EXPECT_EQ(mall.getWantedRegion(), 3);
}

TEST_F(LobbyRoutesTest, RoomMessagesReachTheRoomControllerWithTheirFlags) {
    // The names are listed before the first push because the checks below count events from the
    // recording.
    record({L::PLAYER_JOIN, L::PLAYER_OFFLINE_STATUS, L::PLAYER_LOCATION, CORE_SHOW_TOAST});
    rooms().setCurRoom(std::make_unique<RoomData>(waitingRoom(123456, {"1", kMe}, "1"), kMe));
    // The current room holds players 1 and kMe; this push adds player 3, which makes one join
    // event. The offline and location pushes that follow are about player 3, so they only make
    // sense once this one has been taken.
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
    // The request is sent before the reply because the room controller treats a sync that this
    // player asked for differently from a join.
    rooms().sendRoomSync(123456);
    // The sync reply is the room itself with statusCode set beside its fields, whereas the pushes
    // above carry the room under a "room" key.
    Json synced = waitingRoom(123456, {"1", kMe}, "1");
    synced["statusCode"] = 0;
    reply("room.sync", synced);
    settle();
    // The request for the configuration templates serves as the sign that the waiting room was
    // opened: none after the sync, one after the join.
    EXPECT_TRUE(sent("room.getConfigTemplates").empty());
    // The join brings another code, 654321, so the last check can tell the new room from the
    // synced one.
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
        // This is the total the log should hold after the row, not what the row adds. For
        // sendReplayGame it goes 1 with the text "778899", still 1 when the event has a record but
        // no replayId, and 2 with replayId 5. Rows that share an operation therefore depend on
        // their order, and a new row must count those above it.
        int expected;
    };
    const Case cases[] = {
        {L::LOBBY_EVT_SHARE, {{"shareFuncType", 1}, {"data", 1}}, logged("ShareController", "openSharePanel"), 1},
        {L::LOBBY_EVT_SHARE, {{"data", 1}}, logged("ShareController", "openSharePanel"), 1},
        {L::LOBBY_EVT_REPLAY_GAME, "778899", logged("LobbyRecordController", "sendReplayGame"), 1},
        {L::LOBBY_EVT_REPLAY_GAME_BY_RECORD, {{"record", 1}}, logged("LobbyRecordController", "sendReplayGame"), 1},
        {L::LOBBY_EVT_REPLAY_GAME_BY_RECORD, {{"replayId", 5}}, logged("LobbyRecordController", "sendReplayGame"), 2},
    };
    for (const Case& c : cases) {
        // The count is read straight after the dispatch with no settle between, so the operation
        // has to run within dispatchEvent itself.
        EventUtils::dispatchEvent(c.event, c.data);
        EXPECT_EQ(c.calls(), c.expected) << c.event << " " << c.data.dump();
    }
}

// The player services' events: each leaves the request or the event its operation makes.
TEST_F(LobbyRoutesTest, PlayerServiceEventsReachTheirOperations) {
    // The scripted Android side has to be in place before the WeChat bind event, whose mark is a
    // call to the native isWXAppInstalled. The check further down only asks whether that call was
    // made.
    auto phone = ScriptedNativeSide::install("android");
    phone->provide("com/mirowa/sdk/wx/WeixinUtils", "isWXAppInstalled");
    record({L::TASK_SHOW_RED, L::TASK_HIDE_RED});
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENBINDPHONE);
    EventUtils::dispatchEvent(L::LOBBY_EVT_WECAHT_BIND);
    // The red-dot update is sent while there is still no task list, and must raise neither event.
    // The next-day event after it only sends the request; the list arrives with the reply below.
    EventUtils::dispatchEvent(L::TASK_UPDATE_RED);
    EventUtils::dispatchEvent(CORE_NEXT_DAY);
    settle();
    EXPECT_EQ(sent("player.getBindAwardConf").size(), 1u);
    EXPECT_NE(phone->lastCall("com/mirowa/sdk/wx/WeixinUtils", "isWXAppInstalled"), nullptr);
    EXPECT_TRUE(events.empty()) << "no task list yet: no red dot";
    ASSERT_EQ(sent("task.getPlatformTask").size(), 1u) << "a new day fetches the tasks";
    // The task is an unfinished share task, so nothing can be claimed and both red-dot updates
    // below have to hide the dot.
    const Json share = {{"id", 4}, {"type", 2}, {"status", 0}, {"extraType", Json::object()}};
    reply("task.getPlatformTask", {{"statusCode", 0}, {"tasks", Json::array({share})}});
    settle();
    EventUtils::dispatchEvent(L::TASK_UPDATE_RED);
    EXPECT_EQ(eventsNamed(L::TASK_HIDE_RED).size(), 2u) << "after the list and on the event";

    EventUtils::dispatchEvent(L::TASK_FINISH_SHARE, {{"sharePlatType", 1}});
    settle();
    EXPECT_TRUE(sent("task.setShareTaskStatus").empty()) << "a share report lacking its kind does nothing";
    // The failure has to come after the finish, as it reverts what the finish counted. Task 4 is
    // the only share task held, so the two requests for its status are one for the count and one
    // for the revert.
    EventUtils::dispatchEvent(L::TASK_FINISH_SHARE, {{"sharePlatType", 1}, {"shareFuncType", 2}});
    EventUtils::dispatchEvent(L::TASK_SHARE_FAILURE);
    EventUtils::dispatchEvent(L::TASK_RECEIVE_AWARDS, {{"request", {{"id", 4}, {"isAd", false}, {"isShare", true}}}});
    settle();
    EXPECT_EQ(sent("task.setShareTaskStatus").size(), 2u) << "counted, then reverted";
    ASSERT_EQ(sent("task.takeAwards").size(), 1u);
    // The event passes a single claim as an object, while the request carries a list of claims,
    // hence the index 0.
    EXPECT_EQ(sent("task.takeAwards")[0].body["request"][0]["id"], 4);
}

// The player services' replies and pushes: each changes what its controller holds or shows.
TEST_F(LobbyRoutesTest, PlayerServiceMessagesReachTheirControllers) {
    using Check = std::function<bool()>;
    // The returned check looks through all toasts shown so far, because earlier rows leave theirs
    // behind. It can only point at the right row while each row uses its own text, as m1 to m8 do.
    const auto toasted = [this](const char* text) {
        return [this, text] {
            const std::vector<std::string> t = toasts();
            return std::find(t.begin(), t.end(), text) != t.end();
        };
    };
    UserInfoController& info = UserInfoController::getInstance();
    MailController& mails = MailController::getInstance();
    const Json mail = {{"mailId", 3}, {"status", 0}, {"type", 2}, {"sendTime", "2020-01-01 00:00:00"}};
    // The second mail differs only in its id, so that the claim-record push adds an entry next to
    // mail 3 and the count becomes 2.
    Json other = mail;
    other["mailId"] = 4;
    struct Case {
        const char* path;
        Json body;
        Check reached;
    };
    // The mail rows build on each other and must keep their order. Mail 3 is loaded unread, marked
    // read, then pushed again as unread, which replaces the read copy. The claim empties the list,
    // the second push refills it so that the delete has something to remove, and the delete
    // empties it again.
    const Case cases[] = {
        {"player.getChangeNickNameInfo", {{"freeTimes", 2}}, [&] { return info.getFreeTimes() == 2; }},
        {"player.getBindAwardConf",
         {{"bindWechatItems", Json::array()}},
         [&] {
             bool called = false;
             // The getter answers through a callback. The flag has to be set before this lambda
             // returns, so the reward configuration must already be held when it is asked for.
             info.getWechatReward([&](const auto&) { called = true; });
             return called;
         }},
        {"player.changeNickName", {{"resultCode", 1}, {"message", "m1"}}, toasted("m1")},
        {"player.changeUserInfo", {{"codeMsgReply", {{"resultCode", 1}, {"message", "m2"}}}}, toasted("m2")},
        {"player.checkPhone", {{"resultCode", 1}, {"message", "m3"}}, toasted("m3")},
        {"player.bindPhone", {{"CodeMsgReply", {{"message", "m4"}}}}, toasted("m4")},
        {"player.bindIDCard", {{"CodeMsgReply", {{"message", "m5"}}}}, toasted("m5")},
        {"player.bindWechat", {{"CodeMsgReply", {{"resultCode", 2}, {"message", "m6"}}}}, toasted("m6")},
        {"player.changeUserInfoFirstTime", {{"result", 1}, {"message", "m7"}}, toasted("m7")},
        {"player.getItemTransferInfo",
         {{"transferInfoList", Json::array()}, {"deadline", 1}},
         [] { return GoldTransferController::getInstance().getGTData() != nullptr; }},
        {"player.doItemTransfer", {{"resultCode", 1}, {"message", "m8"}}, toasted("m8")},
        {"mail.getZpMails", {{"mails", Json::array({mail})}}, [&] { return mails.getMailList().size() == 1; }},
        {"mail.setReadedZpMails",
         {{"resultCode", 0}, {"mailIds", {3}}},
         [&] { return mails.getMailList().at(0)->isReaded(); }},
        {"mail.flushZpMail", {{"mails", Json::array({mail})}}, [&] { return !mails.getMailList().at(0)->isReaded(); }},
        {"mail.receiveZpMails", {{"resultCode", 0}, {"mailIds", {3}}}, [&] { return mails.getMailList().empty(); }},
        {"mail.flushZpMail", {{"mails", Json::array({mail})}}, [&] { return mails.getMailList().size() == 1; }},
        {"mail.deleteZpMails", {{"resultCode", 0}, {"mailIds", {3}}}, [&] { return mails.getMailList().empty(); }},
        {"mail.getReceiveZpMails",
         {{"mails", Json::array({mail})}},
         [&] { return mails.getMailGetList().size() == 1; }},
        {"mail.flushReceiveZpMail",
         {{"mails", Json::array({other})}},
         [&] { return mails.getMailGetList().size() == 2; }},
        {"task.getPlatformTask",
         {{"tasks", Json::array()}},
         [] { return LobbyTaskController::getInstance().taskData() != nullptr; }},
        {"task.takeAwards",
         {{"awardResult", Json::array({{{"errMsg", "OK"}, {"id", 1}}})}},
         toasted(LobbyTaskController::CLAIMED_TEXT)},
        // The room's end reaches the task list after the room controller.
        {"room.finish", {{"room", {{"code", 1}}}}, [this] { return sent("task.getPlatformTask").size() == 1; }},
    };
    // Every row is a push, even for paths that normally answer a request, so no row needs to send
    // anything first. That is also why the last row can ask for exactly one task request in the
    // whole test: only the room's end can have sent it.
    for (const Case& c : cases) {
        push(c.path, c.body);
        settle(2);
        EXPECT_TRUE(c.reached()) << c.path;
    }
}

// A room handed to the lobby (a join's or creation's reply) reaches both the reconnect
// controller, which keeps it as the current room, and the room controller, which takes it.
TEST_F(LobbyRoutesTest, AHandedOverRoomReachesTheReconnectAndTheRoomController) {
    // Nothing may be held at the start, otherwise a room left from elsewhere could pass for the
    // one handed over.
    ASSERT_EQ(ReconnectController::getInstance().getCurRoom(), nullptr);
    EventUtils::dispatchEvent(L::LOBBY_EVT_ENTERLOBBYROOM,
                              {{"statusCode", 0}, {"room", waitingRoom(246810, {"1", kMe}, "1")}});
    const Json* kept = ReconnectController::getInstance().getCurRoom();
    ASSERT_NE(kept, nullptr);
    // The reconnect controller keeps the room as raw JSON, so its code is read through Record::id,
    // which gives text that can be compared with the room controller's code.
    EXPECT_EQ(Record::id(*kept, "code"), "246810");
    ASSERT_NE(rooms().getCurRoom(), nullptr);
    EXPECT_EQ(rooms().getCurRoom()->getRoomCode(), "246810");
}

TEST_F(LobbyRoutesTest, RoomEventsReachTheRoomController) {
    record({CLUB_EVENT_OPEN_JOIN_ROOM});
    // These three events come while there is no current room. The first two leave the club dialog
    // and the toast; the result event has to open nothing, since the panel is counted once at the
    // very end.
    EventUtils::dispatchEvent(L::LOBBY_EVT_ENTERLOBBYROOM);
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENGPSPANEL);
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENROOMRESULT);
    EXPECT_EQ(eventsNamed(CLUB_EVENT_OPEN_JOIN_ROOM).size(), 1u) << "no data and no room: the club's join dialog";
    EXPECT_EQ(toasts(), std::vector<std::string>{"不在私人场中，无法查看定位"});

    // With a room in place the same result event, sent again below, takes its other path. The
    // room's ownership passes to the controller.
    rooms().setCurRoom(std::make_unique<RoomData>(waitingRoom(123456, {"1", kMe}, "1"), kMe));
    EventUtils::dispatchEvent(L::LOBBY_EVT_READYGAME, true);
    EventUtils::dispatchEvent(L::LOBBY_EVT_LEAVEROOM);
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENROOMRESULT);
    settle();
    ASSERT_EQ(sent("room.ready").size(), 1u);
    // The event's bare true becomes the ready field, and the code is added from the current room
    // as the number 123456.
    EXPECT_EQ(sent("room.ready")[0].body, Json({{"code", 123456}, {"ready", true}}));
    EXPECT_EQ(sent("room.leave").size(), 1u);
    // The sheet opens even though the leave event went before it, so asking to leave must not by
    // itself drop the current room.
    EXPECT_EQ(openedCount(LobbyRoomController::RESULT_PANEL), 1) << "no record yet: the sheet opens empty";
}

}  // namespace
