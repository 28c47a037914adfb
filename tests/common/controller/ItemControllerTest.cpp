/*
 * Drives the item store the way a server would: tests feed it replies and pushes of JSON through
 * the stream bed, then check its state, the requests it sent and the toasts it shows. Held items
 * come from item lists and their descriptions from configurations. The two can arrive in either
 * order, so several tests leave one missing and check what waits for it. The store is a single
 * shared instance, which the bed clears before and after each test. Within a test, state builds up
 * from push to push, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "ItemStreamBed.h"
#include "common/model/ItemData.h"
#include "common/model/ItemMergeData.h"
#include "core/manager/PanelManager.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/views/panel/bag/BagPanel.h"

namespace {

// The first argument is the id of the single instance, not of the kind: gold(501, 3) and gold(502,
// 2) are two instances of kind 19, holding 5 units together.
Json gold(int goodsId, int num) {
    return {{"itemId", 19}, {"num", num}, {"userGoodsId", goodsId}, {"expireTime", ""}, {"obtainTime", ""}};
}

class ItemControllerTest : public ::testing::Test, public ItemStreamBed {
protected:
    ItemController& store() { return ItemController::getInstance(); }
    // Lists the primary instance's count first, then the further instances in the store's order. A
    // kind that is not held gives an empty vector, so comparing with {4, 2} checks how many
    // instances there are, their order and their counts at once.
    std::vector<int64_t> instanceCounts(int itemId) {
        std::vector<int64_t> counts;
        ItemData* primary = store().getItemData(itemId);
        if (!primary) return counts;
        counts.push_back(primary->getRealCount());
        for (const auto& i : primary->getMultiItems()) counts.push_back(i->getRealCount());
        return counts;
    }
};

TEST_F(ItemControllerTest, InstancesOfAKindFollowTheListsAndPushes) {
    // The store already exists through getInstance(), and constructing another beside it has to
    // throw.
    EXPECT_THROW(ItemController second, std::logic_error);
    record({std::string(ItemController::ITEM_CHANGE) + "19"});
    store().processFirstLogin();
    // Array comparison is ordered, so this fixes both the ids asked for at first login and their
    // sequence.
    EXPECT_EQ(last("item.synItemConf").body["itemIds"], Json::array({0, 19, 2623, 108, 12291}));
    std::vector<int64_t> countsAtEvents;
    // The listener reads the store while the event is being delivered. Counts of 3 and then 3 + 2
    // = 5 show that each record is applied and announced before the next one is read; announcing
    // after the whole list would give 5 twice.
    EventUtils::registeEventListener("probe", std::string(ItemController::ITEM_CHANGE) + "19",
                                     [&](Json&) { countsAtEvents.push_back(store().getItemCount(19)); });

    reply("item.synAllItems", {{"itemList", {gold(501, 3), gold(502, 2)}}});
    EXPECT_EQ(store().getItemCount(19), 5);
    EXPECT_EQ(countsAtEvents, (std::vector<int64_t>{3, 5})) << "the first event sees only 501";
    ASSERT_EQ(events.size(), 2u);
    // The event carries the record itself as its data, not the new total.
    EXPECT_EQ(events[0], std::string(ItemController::ITEM_CHANGE) + "19:" + gold(501, 3).dump());

    struct Step {
        Json list;
        std::vector<int64_t> counts;
        int64_t primaryId;
    };
    // The steps share one store, so each row starts from what the row before left. From {3, 2},
    // naming 501 alone gives {4, 2} and keeps 502. Naming 503, which is not the primary, drops
    // both and leaves {7}. In the fourth step 504, until then the further instance, becomes the
    // primary and 503 goes. Reordering the rows changes the expected values.
    const Step steps[] = {
        {{gold(501, 4)}, {4, 2}, 501},  // the primary's own instance: the others stay
        {{gold(503, 7)}, {7}, 503},     // another instance: the list is complete for the kind
        {{gold(503, 7), gold(504, 1)}, {7, 1}, 503},
        {{gold(504, 6)}, {6}, 504},                                      // the further instance moves up
        {{{"itemId", 2623}, {"num", 1}, {"userGoodsId", 9}}, {6}, 504},  // a kind the list lacks stays
    };
    for (const Step& step : steps) {
        push("item.flushUserItems", {{"itemList", step.list}});
        EXPECT_EQ(instanceCounts(19), step.counts) << step.list.dump();
        EXPECT_EQ(store().getItemData(19)->getGoodsID(), step.primaryId) << step.list.dump();
    }
    // Both lists name instance 504, so a store that read the two in turn could end on either
    // number. The count must be the 8 from itemList, not 2 and not a sum of 10.
    push("item.flushUserItems", {{"itemInfoList", {gold(504, 2)}}, {"itemList", {gold(504, 8)}}});
    EXPECT_EQ(store().getItemCount(19), 8) << "itemList wins over itemInfoList";
}

// A record names a held instance when its id, as text, is the text of the instance's id;
// otherwise it is another instance, and the list is complete for the kind.
TEST_F(ItemControllerTest, InstanceIdsGivenAsTextMatchOnlyWhenWrittenAsTheNumber) {
    struct Case {
        Json id;
        std::vector<int64_t> counts;
    };
    // Every case starts from {3, 2} and sends 9 units under the id being tried, then 502 with 2
    // units. A match gives {9, 2}. Otherwise the 9 does not survive the second record and {2} is
    // left. "0501" equals 501 as a number but not as text, which is why it falls in the second
    // group.
    const Case cases[] = {
        {"501", {9, 2}},                 // the primary's id as text: it is updated in place
        {501, {9, 2}},   {"0501", {2}},  // not the primary's: it takes the record, then 502's
        {"5e2", {2}},    {Json(), {2}},
    };
    for (const Case& c : cases) {
        push("item.flushUserItems", {{"itemList", {gold(501, 3), gold(502, 2)}}});
        ASSERT_EQ(instanceCounts(19), (std::vector<int64_t>{3, 2}));
        Json record = gold(501, 9);
        record["userGoodsId"] = c.id;
        push("item.flushUserItems", {{"itemList", {record, gold(502, 2)}}});
        EXPECT_EQ(instanceCounts(19), c.counts) << c.id.dump();
        // Without this, the next case would begin with the instances this one left behind instead
        // of an empty store.
        store().clear();
    }
}

TEST_F(ItemControllerTest, ConfigurationCallbacksAnswerInTheOrderAsked) {
    // Makes 19 known beforehand, so the request below has one known id, asked twice, and one
    // unknown id.
    store().processItemConfig({{"itemConfList", {{{"itemId", 19}, {"name", "金币"}}}}}, "");
    std::vector<Json> answers;
    store().getItemConfigWithCallBack({19, 7, 19}, [&](const Json& a) { answers.push_back(a); });
    EXPECT_TRUE(answers.empty());
    // Only the id without a configuration goes to the server; the callback is held until that
    // reply arrives.
    EXPECT_EQ(last("item.synItemConf").body["itemIds"], Json::array({7}));
    reply("item.synItemConf", {{"itemConfList", {{{"itemId", 7}, {"name", "卡"}}}}});
    ASSERT_EQ(answers.size(), 1u);
    const Json& list = answers[0]["itemConfList"];
    // The answer keeps the duplicate, so three ids give three entries. The known ones come first
    // and the fetched one last: asking for 19, 7, 19 yields 19, 19, 7. A caller cannot match
    // entries to its ids by position.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["name"], "金币");
    EXPECT_EQ(list[1]["name"], "金币");
    EXPECT_EQ(list[2]["name"], "卡");

    // A reply lacking some of the ids still answers, with what came.
    store().getItemConfigWithCallBack({8, 9}, [&](const Json& a) { answers.push_back(a); });
    reply("item.synItemConf", {{"itemConfList", {{{"itemId", 9}}}}});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]["itemConfList"], Json::array({{{"itemId", 9}}}));
    // The callback is released even though id 8 never came, so a partial reply leaves nothing
    // waiting.
    EXPECT_EQ(store().getWaitingCallbackCount(), 0u);
}

TEST_F(ItemControllerTest, ACallbackAskedWhileTheStreamIsDownRunsOnceOnTheResentReply) {
    server().emitState(GrpcService::TRANSIENT_FAILURE);
    int runs = 0;
    // Adds one only when the answer holds exactly one configuration, so an empty answer would
    // leave the total at 0 and be noticed.
    store().getItemConfigWithCallBack({7}, [&](const Json& a) { runs += a["itemConfList"].size() == 1; });
    EXPECT_TRUE(sent("item.synItemConf").empty());
    // The request could not go out, yet its callback must already be registered, or the reply to
    // the resent request would find nobody to call.
    EXPECT_EQ(store().getWaitingCallbackCount(), 1u);
    server().emitState(GrpcService::CONNECT);
    // The queue of unsent requests is flushed by hand here, after the state change, because the
    // resent request is read straight afterwards.
    MessageCenter::getInstance().sendFailedQueue();
    const Sent resent = last("item.synItemConf");
    server().reply(resent.requestId, R"({"itemConfList":[{"itemId":7}]})");
    // The same request id is answered a second time. The callback must have been dropped after the
    // first reply, or the total would reach 2.
    server().reply(resent.requestId, R"({"itemConfList":[{"itemId":7}]})");
    EXPECT_EQ(runs, 1);
}

TEST_F(ItemControllerTest, AKindHeldBeforeItsConfigurationCountsAsAttireItemOnceItArrives) {
    // Kind 60 arrives with no configuration, so nothing yet ties it to attire 51.
    push("item.flushUserItems", {{"itemList", {{{"itemId", 60}, {"num", 1}, {"userGoodsId", 1}}}}});
    EXPECT_FALSE(store().checkHasAttiredItemById(51));
    // The reply goes to the latest configuration request, so one must already have been sent by
    // now. The link to attire 51 is in the text of the extra field, and it has to be applied to a
    // kind that is already held.
    reply("item.synItemConf", {{"itemConfList", {{{"itemId", 60}, {"kind", "attired"}, {"extra", "attiredId=51"}}}}});
    EXPECT_TRUE(store().checkHasAttiredItemById(51));
    push("item.flushUserItems", {{"itemList", {{{"itemId", 60}, {"num", 0}, {"userGoodsId", 1}}}}});
    EXPECT_FALSE(store().checkHasAttiredItemById(51)) << "no unit left";
}

TEST_F(ItemControllerTest, BagListAndRewardOrder) {
    // Each of the first four kinds tests one condition for the bag: 1 passes, 2 is marked
    // invisible, 3 is visible but will be held with no units, and 4 has an expiry date long past.
    // Kinds 5 and 6 are there only for the sorting below and are never held.
    const Json configs = {
        {{"itemId", 1}, {"isVisible", 1}},
        {{"itemId", 2}, {"isVisible", 0}},
        {{"itemId", 3}, {"isVisible", 1}},
        {{"itemId", 4}, {"isVisible", 1}, {"variety", "timely"}, {"useExpire", "2001-01-01 00:00:00"}},
        {{"itemId", 5}, {"kind", "currency"}},
        {{"itemId", 6}, {"kind", "attired"}, {"extra", "attiredId=51"}}};
    // The configurations go in before the items, so that the expiry date of kind 4 is known when
    // its record arrives.
    store().processItemConfig({{"itemConfList", configs}}, "");
    push("item.flushUserItems", {{"itemList",
                                  {{{"itemId", 1}, {"num", 1}, {"userGoodsId", 1}},
                                   {{"itemId", 2}, {"num", 1}, {"userGoodsId", 2}},
                                   {{"itemId", 3}, {"num", 0}, {"userGoodsId", 3}},
                                   {{"itemId", 4}, {"num", 1}, {"userGoodsId", 4}}}}});
    const std::vector<ItemData*> bag = store().getItemList();
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0]->getItemId(), 1);
    EXPECT_EQ(store().getItemData(4), nullptr) << "an expired first instance is not kept";

    // The input order 5, 1, 6 must become 6, 1, 5: attire first, then a kind without a special
    // marking, then currency. None of the three is in its final place by accident except the
    // middle one.
    const Json sorted = store().sortItemList(
        Json::array({{{"itemId", 5}, {"num", 1}}, {{"itemId", 1}, {"num", 1}}, {{"itemId", 6}, {"num", 1}}}));
    EXPECT_EQ(sorted[0]["itemId"], 6);
    EXPECT_EQ(sorted[1]["itemId"], 1);
    EXPECT_EQ(sorted[2]["itemId"], 5);
}

TEST_F(ItemControllerTest, UseAndRecycleChecksRunInOrder) {
    // Kind 1 can be used and recycled, kind 2 neither. Kind 3 has no canUse flag and is told apart
    // only by its kind field.
    store().processItemConfig({{"itemConfList",
                                {{{"itemId", 1}, {"canUse", 1}, {"recyclePrice", {{"itemId", 19}, {"num", 5}}}},
                                 {{"itemId", 2}},
                                 {{"itemId", 3}, {"kind", "monthcard"}}}}},
                              "");
    push("item.flushUserItems", {{"itemList",
                                  {{{"itemId", 1}, {"num", 3}, {"userGoodsId", 1}},
                                   {{"itemId", 2}, {"num", 3}, {"userGoodsId", 2}},
                                   {{"itemId", 3}, {"num", 0}, {"userGoodsId", 3}}}}});
    record({"CLUB_EVENT_REQUEST_EQUIP_MONTH_CARD"});
    struct Row {
        bool loggedIn;
        int itemId;
        std::string toast;
    };
    // Each row fails one check later than the row before: login, then whether the kind can be
    // used, then the count. Kind 3 gets as far as the count although it has no canUse flag, so
    // being a month card is enough to pass the second check. The last row passes all three and
    // ends at the notice that the feature is not open yet.
    const Row useRows[] = {
        {false, 1, "未登录无法使用道具"},
        {true, 2, "该道具无法使用"},
        {true, 3, "道具数量不足, 无法使用"},
        {true, 1, "道具使用功能暂未开启，敬请期待"},
    };
    for (const Row& row : useRows) {
        // The bed's user source reads this flag on each call, so setting it logs the player in or
        // out at once.
        loggedIn = row.loggedIn;
        store().useItem(store().getItemData(row.itemId));
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), row.toast);
    }
    // The month card was refused for its count of 0, so the equip event must not have been raised.
    EXPECT_TRUE(events.empty());

    const Row recycleRows[] = {
        {false, 1, "未登录无法回收"},
        {true, 2, "该道具无法回收"},
    };
    for (const Row& row : recycleRows) {
        loggedIn = row.loggedIn;
        store().recycleItem(store().getItemData(row.itemId), 1);
        EXPECT_EQ(toasts().back(), row.toast);
    }
    loggedIn = true;
    // With 3 units held, 0 and -1 are too few, 1.5 is not whole and 4 is one too many.
    for (double refused : {0.0, 1.5, 4.0, -1.0}) store().recycleItem(store().getItemData(1), refused);
    EXPECT_TRUE(sent("item.itemRecycle").empty()) << "not whole, below one or above the count";
    // Recycling everything is allowed: the upper limit is the held count itself, here 3.
    store().recycleItem(store().getItemData(1), 3);
    const Json body = last("item.itemRecycle").body;
    EXPECT_EQ(body["itemInfo"], (Json{{"itemId", 1}, {"num", 3}}));
    // The user part is built from the logged-in user, whose guid is sent under the name uid.
    EXPECT_EQ(body["userInfo"], (Json{{"code", 1007}, {"nickName", "seven"}, {"uid", "7"}}));
}

TEST_F(ItemControllerTest, TopUpCodeChecksAndSavedNumbers) {
    struct Row {
        bool loggedIn;
        std::optional<std::string> code;
        std::string toast;
    };
    // The first row has a code of the right length, so only the missing login can refuse it. An
    // empty code and an absent one are different cases: the empty one asks the player to enter a
    // code, while the absent one is reported as wrong, like the five-digit one.
    const Row rows[] = {
        {false, "1234", "当前未登录"},
        {true, "", "请先输入手机验证码验证手机！"},
        {true, "12345", "您输入的手机验证码错误！请重新输入！"},
        {true, std::nullopt, "您输入的手机验证码错误！请重新输入！"},
    };
    for (const Row& row : rows) {
        loggedIn = row.loggedIn;
        store().recharge("13800000000", row.code, 7, 1);
        EXPECT_EQ(toasts().back(), row.toast);
    }
    EXPECT_TRUE(sent("item.usePhoneRechargeItem").empty());
    loggedIn = true;
    store().recharge("13800000000", "4821", 7, 1);
    EXPECT_EQ(last("item.usePhoneRechargeItem").body["messages"], "4821");

    // The list keeps five numbers, newest first. After 1 to 5 it is 5, 4, 3, 2, 1. Saving 3 again
    // changes nothing, not even its place; had it moved to the front, the end result would be 6,
    // 3, 5, 4, 2. Saving 6 then pushes out 1.
    for (const char* phone : {"1", "2", "3", "4", "5", "3", "6"}) store().saveRechargePhones(phone);
    EXPECT_EQ(store().getRechargePhones(), (std::vector<std::string>{"6", "5", "4", "3", "2"}));
    auto& kv = eng::Director::getInstance()->getService<eng::KeyValueStore>();
    // The stored keys count from 1 and follow the same newest-first order, so every save can shift
    // which number a key holds.
    EXPECT_EQ(kv.getStringForKey("recharge_phone1"), "6");
    EXPECT_EQ(kv.getStringForKey("recharge_phone5"), "2");
    EXPECT_FALSE(store().hasPhone("1")) << "the oldest was dropped";
}

TEST_F(ItemControllerTest, MergeRefusesCountsThatAreNotWholeAndReportsOutcomes) {
    // One merge costs 2 units of kind 19; the checks below multiply that by the number of merges.
    const ItemMergeData recipe({{"goodsVaryId", 4}, {"itemId", 1}, {"costGoods", {{{"itemId", 19}, {"num", 2}}}}});
    for (double refused : {0.0, 0.5, -2.0}) store().mergeItem(&recipe, refused);
    EXPECT_TRUE(sent("item.itemSynthetize").empty());
    store().mergeItem(&recipe, 2);
    EXPECT_EQ(last("item.itemSynthetize").body["num"], 2);
    EXPECT_FALSE(store().checkMergeEnough(&recipe));
    // This is instance 1 of kind 19 with 4 units. Two merges need 2 * 2 = 4 and just fit, three
    // need 6 and do not.
    push("item.flushUserItems", {{"itemList", {gold(1, 4)}}});
    EXPECT_TRUE(store().checkMergeEnough(&recipe, 2));
    EXPECT_FALSE(store().checkMergeEnough(&recipe, 3));
    reply("item.itemSynthetize", {{"codeMsgReply", {{"resultCode", 1}}}});
    EXPECT_EQ(toasts().back(), "合成出现异常，请您重新合成！");
}

TEST_F(ItemControllerTest, TheBagOpensOnceTheConfigurationsAreInAndFollowsPushes) {
    BagPanel::registerClass();
    // Looks the panel up anew on each call, since it does not exist until the store opens it; null
    // means that it is not open.
    auto bag = [] { return dynamic_cast<BagPanel*>(PanelManager::getInstance().getPanel("BagPanel")); };
    store().openBagPanel();
    EXPECT_EQ(sent("item.synAllItems").size(), 1u);
    headless.stepFrames(3);
    EXPECT_EQ(bag(), nullptr) << "waits for the configurations";
    // The item list alone is not enough to open the bag: kind 7 also needs its configuration,
    // which the next reply brings.
    reply("item.synAllItems", {{"itemList", {{{"itemId", 7}, {"num", 2}, {"userGoodsId", 1}}}}});
    reply("item.synItemConf", {{"itemConfList", {{{"itemId", 7}, {"isVisible", 1}}}}});
    headless.pumpUntil([&] { return bag() && bag()->isRunning(); }, 0.f);
    ASSERT_NE(bag(), nullptr);
    EXPECT_EQ(store().getItemList().size(), 1u);
    ASSERT_EQ(bag()->getShownItems().size(), 1u);
    // A count of 0 takes the kind out of the list, and the panel has to show that without being
    // reopened.
    push("item.flushUserItems", {{"itemList", {{{"itemId", 7}, {"num", 0}, {"userGoodsId", 1}}}}});
    EXPECT_TRUE(bag()->getShownItems().empty()) << "the open bag lists again";
    store().openBagPanel();
    EXPECT_EQ(sent("item.synAllItems").size(), 1u) << "later calls open at once, asking nothing";
}

TEST_F(ItemControllerTest, ASecondDetailWhileTheFirstWaitsIsIgnored) {
    store().processItemConfig({{"itemConfList", {{{"itemId", 7}}, {{"itemId", 8}}}}}, "");
    push("item.flushUserItems",
         {{"itemList",
           {{{"itemId", 7}, {"num", 1}, {"userGoodsId", 1}}, {{"itemId", 8}, {"num", 1}, {"userGoodsId", 2}}}}});
    store().openItemDetail(store().getItemData(7));
    // The first detail is still waiting for its recipes, so this call must neither send a request
    // nor replace the first.
    store().openItemDetail(store().getItemData(8));
    ASSERT_EQ(sent("item.getItemSynthetizeList").size(), 1u);
    EXPECT_EQ(last("item.getItemSynthetizeList").body["itemInfo"]["itemId"], 7);
    // The recipe costs kind 9, which has no configuration yet, so the detail has a second wait
    // after the recipes arrive.
    const Json recipe = {{"goodsVaryId", 4}, {"itemId", 7}, {"costGoods", Json::array({{{"itemId", 9}, {"num", 1}}})}};
    reply("item.getItemSynthetizeList", {{"synthetizeGroup", Json::array({recipe})}});
    EXPECT_FALSE(store().getItemData(7)->isSynMergeData()) << "the cost item's configuration is still missing";
    EXPECT_EQ(last("item.synItemConf").body["itemIds"], Json::array({9}));
    reply("item.synItemConf", {{"itemConfList", {{{"itemId", 9}}}}});
    EXPECT_TRUE(store().getItemData(7)->isSynMergeData());
    EXPECT_TRUE(store().getItemData(7)->isShowMerge());
    // The earlier call for kind 8 was dropped rather than queued, so the player has to ask again,
    // and now the request goes out.
    store().openItemDetail(store().getItemData(8));
    EXPECT_EQ(last("item.getItemSynthetizeList").body["itemInfo"]["itemId"], 8) << "the wait is over";
}

// A screen gated on replies that never come gives up after a bounded time with a toast, and its
// button opens it again; answered in time, the wait ends without one.
TEST_F(ItemControllerTest, AWaitLeftUnansweredGivesUpWithAToastAndFreesItsButton) {
    // The recycle price names kind 31, whose configuration is left out on purpose: that is what
    // makes the recycle dialog wait.
    store().processItemConfig({{"itemConfList", {{{"itemId", 7}, {"recyclePrice", {{"itemId", 31}, {"num", 5}}}}}}},
                              "");
    push("item.flushUserItems", {{"itemList", {{{"itemId", 7}, {"num", 2}, {"userGoodsId", 1}}}}});
    // The stream stays up through the long waits: its heartbeats are answered as they go.
    std::set<std::string> beats;
    // Moves the clock in steps of at most half a second, so heartbeats are answered soon after
    // they are sent; wait(1.5) takes three steps. Heartbeats are the requests with an empty path.
    // The list of sent requests only grows, so the set of ids keeps each one from being answered
    // twice.
    auto wait = [&](double seconds) {
        for (double gone = 0; gone < seconds; gone += 0.5) {
            headless.advance(std::min(0.5, seconds - gone));
            for (const Sent& beat : sent(""))
                if (beats.insert(beat.requestId).second) server().reply(beat.requestId, "");
        }
    };
    // Counts only the toasts on screen now, so the number falls back to 0 once a toast has gone.
    auto gaveUp = [&] {
        const std::vector<std::string> shown = toasts();
        return std::count(shown.begin(), shown.end(), ItemController::WAIT_FAILED_TEXT);
    };
    struct Case {
        const char* what;
        const char* asked;  // the request an opening sends
        std::function<void()> open;
        Json answer;
    };
    // The bag comes last because opening it clears the store, and the two cases before it need
    // kind 7.
    const std::vector<Case> cases = {
        {"the detail",
         "item.getItemSynthetizeList",
         [&] { store().openItemDetail(store().getItemData(7)); },
         {{"synthetizeGroup", Json::array()}}},
        {"the recycle dialog",
         "item.synItemConf",
         [&] { store().openRecyclePanel(store().getItemData(7)); },
         {{"itemConfList", {{{"itemId", 31}}}}}},
        {"the bag before any configuration", "item.synAllItems",
         [&] {
             store().clear();
             store().openBagPanel();
         },
         Json::object()},
    };
    for (const Case& c : cases) {
        // Counted as a difference, since earlier cases may have sent requests on the same path.
        const std::size_t before = sent(c.asked).size();
        c.open();
        ASSERT_EQ(sent(c.asked).size(), before + 1) << c.what;
        // Stops one second short of the limit; the 1.5 seconds that follow end half a second past
        // it. Together they hold the toast to that window.
        wait(ItemController::WAIT_SECONDS - 1);
        EXPECT_EQ(gaveUp(), 0) << c.what;
        wait(1.5);
        EXPECT_EQ(gaveUp(), 1) << c.what << " never gave up";
        wait(5);
        ASSERT_EQ(gaveUp(), 0) << c.what << ": the toast is gone";
        c.open();
        EXPECT_EQ(sent(c.asked).size(), before + 2) << c.what << ": the button works again";
        // An empty answer marks a case that is tested only for giving up and reopening.
        if (c.answer.empty()) continue;
        reply(c.asked, c.answer);
        // Goes past the limit again, so a timer left running after the answer would show its toast
        // here.
        wait(ItemController::WAIT_SECONDS + 1);
        EXPECT_EQ(gaveUp(), 0) << c.what << ": answered in time";
    }
}

TEST_F(ItemControllerTest, MalformedBodiesAreReadAsAbsentFields) {
    // The bodies go from wrong at the top level, such as null, text or a number, to wrong inside a
    // record, such as an id given as text or a missing id.
    const Json bodies[] = {nullptr,
                           "text",
                           5,
                           Json::array({1}),
                           {{"itemList", "x"}},
                           {{"itemList", {nullptr, 3, {{"itemId", "19"}}, {{"num", 5}}}}},
                           {{"itemConfList", {{{"itemId", nullptr}}, "x"}}},
                           {{"synthetizeGroup", {{{"goodsVaryId", "a"}}}}},
                           {{"codeMsgReply", "x"}},
                           {{"result", "0"}}};
    // Each body goes to every path, not just the one it resembles: 10 bodies on 6 paths make 60
    // pushes, and none may throw.
    for (const Json& body : bodies) {
        for (const char* path : {"item.flushUserItems", "item.synItemConf", "item.getItemSynthetizeList",
                                 "item.itemSynthetize", "item.itemRecycle", "item.usePhoneRechargeItem"}) {
            push(path, body);
        }
    }
    EXPECT_TRUE(store().getItemList().empty());
    // One body held a record with the id "19" as text; it must not have created kind 19.
    EXPECT_EQ(store().getItemData(19), nullptr);
    EXPECT_EQ(store().getItemConfigByID(19), nullptr);
}

}  // namespace
