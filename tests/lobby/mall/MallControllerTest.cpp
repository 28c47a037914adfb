// The mall controller against the peer: the load chain and its tabs, pushes, and purchases
// with an item, from the confirmation to the delivery.
#include <algorithm>

#include "MallPeerBed.h"

namespace {

namespace L = LobbyEventConfig;
using M = MallController;

class MallControllerTest : public MallPeerBed {
protected:
    std::vector<std::string> chainPaths() const {
        std::vector<std::string> out;
        for (const auto& r : peer->received()) {
            if (r.path.rfind("mall.get", 0) == 0 && r.path != "mall.getGoodsInfoById") out.push_back(r.path);
        }
        return out;
    }
    static std::vector<int64_t> ids(const std::vector<MallData*>& list) {
        std::vector<int64_t> out;
        for (const MallData* g : list) out.push_back(g->getMallId());
        return out;
    }
    // Buys the goods by its record as the lobby's event does, with a callback counted.
    void buyByEvent(const Json& goodsInfo, int* calls) {
        const Json token = EventCallbacks::getInstance().stash([calls](const Json&) { ++*calls; });
        EventUtils::dispatchEvent(L::LOBBY_EVT_BUY_GOODS, {{"goodsInfo", goodsInfo}, {"callback", token}});
    }
    int delivered() const { return static_cast<int>(eventsNamed(L::LOBBY_EVT_BUY_GOODS_OK).size()); }
    static constexpr const char* kConfirm1001 = "是否消耗8V币，兑换金币x10000*1？";
};

TEST_F(MallControllerTest, TheChainLoadsTheMallAndOpensItAtTheWantedTab) {
    start(20);
    openMall(3);
    EXPECT_EQ(chainPaths(),
              (std::vector<std::string>{"mall.getRegionInfo", "mall.getGoodsList", "mall.getUserMallLimitInfo",
                                        "mall.getActivityInfo", "mall.getAds"}));
    EXPECT_EQ(lastOpened(M::MALL_PANEL)->args, 3) << "tabs 推荐, 金币, 元宝, 月卡, 装扮: the packs are no tab";
    EXPECT_EQ(mall().ShowRegion().size(), 5u);
    EXPECT_EQ(ids(mall().getMallList(M::MallRegion::GOLD)), (std::vector<int64_t>{1001, 1003}));
    EXPECT_EQ(ids(mall().getMallList(M::MallRegion::RECOMMEND, M::RegionLocation::HOT)), (std::vector<int64_t>{1001}));
    EXPECT_EQ(ids(mall().getMallList(M::MallRegion::VB)), (std::vector<int64_t>{2001, 2002, 2003, 2004, 2005, 2006}));
    EXPECT_EQ(ids(mall().getMallByTableType("1")), (std::vector<int64_t>{1005, 1006}))
        << "the production desk region 9";
    EXPECT_EQ(mall().getMallAdData().size(), 3u);
    const MallData* coins = mall().getMallData("1001");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getFirstCostItem()->getCostNum(), 8) << "10 V币 at 0.8";
    EXPECT_EQ(coins->getFirstCostItem()->getName(), "V币");
    EXPECT_EQ(mall().getMallData(1003)->getLimitDes(), "每1天限购3个(0/3)");

    // Once the screen was opened the next opening loads again.
    PanelManager::getInstance().closePanel("MallPanel", true, true);
    settle();
    openMall(nullptr);
    EXPECT_EQ(lastOpened(M::MALL_PANEL)->args, 1) << "no region: the recommend tab";
    EXPECT_EQ(chainPaths().size(), 10u);
}

TEST_F(MallControllerTest, PacksOpenTheirOwnPanelAndAnUnlistedRegionTheFirstTab) {
    start(20);
    openMall(8, M::VB_PANEL);
    EXPECT_EQ(openedCount(M::MALL_PANEL), 0);
    openMall(42);
    EXPECT_EQ(mall().getWantedRegion(), 1) << "no region of the reply has the wanted id";
    EXPECT_EQ(lastOpened(M::MALL_PANEL)->args, 1);
}

TEST_F(MallControllerTest, TwoQuickOpeningsRunTwoChainsOpenOneScreenAndTheNextOpensAtOnce) {
    start(20);
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENSHOPPANEL, 2);
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENSHOPPANEL, 2);
    ASSERT_TRUE(pumpUntil([&] { return requestsOn("mall.getAds") == 2; }));
    // Both chains' replies come over the real stream: wait for the data in hand, then for
    // whatever the later chain would still open.
    ASSERT_TRUE(pumpUntil([&] { return mall().isLoaded(); }));
    settle();
    EXPECT_EQ(openedCount(M::MALL_PANEL), 1);
    PanelManager::getInstance().closePanel("MallPanel", true, true);
    settle();
    mall().openMallByRegion(3);
    EXPECT_EQ(openedCount(M::MALL_PANEL), 2) << "from the data in hand";
    EXPECT_EQ(requestsOn("mall.getRegionInfo"), 2);
}

TEST_F(MallControllerTest, NoRegionsAlertAndStopTheChain) {
    start(20, false, {{"regions", Json::array()}});
    EventUtils::dispatchEvent(L::LOBBY_EVT_OPENSHOPPANEL, 3);
    ASSERT_TRUE(pumpUntil([&] { return alertShown(M::NO_REGION_ALERT); }));
    EXPECT_EQ(requestsOn("mall.getGoodsList"), 0);
    EXPECT_EQ(mall().ShowRegion().size(), 2u) << "the tabs keep what they held";
}

TEST_F(MallControllerTest, AGoodsListedTwiceIsFoundAsItsLastAndBothStayInTheirRegions) {
    Json goods = worldFile("mall.json")["mall"]["goods"];
    Json again = goods[0];
    again["goodsName"] = "金币x10000(再)";
    again["sortId"] = 9;
    goods.push_back(again);
    start(20, false, {{"goods", goods}});
    openMall(2);
    EXPECT_EQ(mall().getMallData(1001)->getName(), "金币x10000(再)");
    // Both records of 1001 are listed, and both are still goods that can be read.
    const std::vector<MallData*> gold = mall().getMallList(M::MallRegion::GOLD);
    EXPECT_EQ(ids(gold), (std::vector<int64_t>{1001, 1001, 1003})) << "by their sort ids in the region";
    for (const MallData* g : gold) EXPECT_FALSE(g->getName().empty());
    // A second load releases both.
    PanelManager::getInstance().closePanel("MallPanel", true, true);
    settle();
    openMall(2);
    EXPECT_EQ(mall().getMallList(M::MallRegion::GOLD).size(), 3u);
}

TEST_F(MallControllerTest, ADiscountReplyReplacesAllDiscountsAndAPushOnlyAddsItsOwn) {
    start(20);
    openMall(2);
    int updates = 0;
    EventUtils::registeEventListener(kTag, std::string(L::MALL_GOODS_UPDATE) + "1003", [&](Json&) { ++updates; });
    const Json push = {{"statusCode", 0},
                       {"activityInfo",
                        {{{"mallId", "1003"},
                          {"beginTime", "2026-01-01 00:00:00"},
                          {"endTime", "2099-01-01 00:00:00"},
                          {"discount", "0.5"},
                          {"totalNum", -1},
                          {"curNum", 0}}}}};
    peer->push("mall.getActivityInfo", push.dump());
    ASSERT_TRUE(pumpUntil([&] { return updates == 1; }));
    EXPECT_EQ(mall().getMallData(1003)->getFirstCostItem()->getCostNum(), 23);
    EXPECT_EQ(mall().getMallData(1001)->getFirstCostItem()->getCostNum(), 8) << "a push keeps the others";
    EXPECT_EQ(requestsOn("mall.getAds"), 1) << "a push starts no request";

    mall().sendGetActivity();
    ASSERT_TRUE(pumpUntil([&] { return requestsOn("mall.getAds") == 2; }));
    EXPECT_EQ(mall().getMallData(1003)->getFirstCostItem()->getCostNum(), 45) << "the reply has no discount for it";
}

TEST_F(MallControllerTest, ExactHoldingsAskAndTheDeliveryRaisesTheEventAndRewardsOnce) {
    start(8);
    openMall(2);
    int calls = 0;
    buyByEvent(mall().getMallData(1001)->serverData(), &calls);
    ASSERT_TRUE(pumpUntil([&] { return alertShown(kConfirm1001); })) << "8 held, 8 asked: the confirmation";
    EXPECT_EQ(requestsOn("mall.unifiedOrder"), 0);
    ASSERT_TRUE(confirm(kConfirm1001));
    ASSERT_TRUE(pumpUntil([&] { return delivered() == 1; }));
    settle();
    EXPECT_EQ(eventsNamed(L::LOBBY_EVT_BUY_GOODS_OK)[0].data, (Json{{"gainItemId", 0}}));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(alertShown("购买成功"));
    ASSERT_TRUE(pumpUntil([&] { return openedCount(DisplayUtils::REWARD_PANEL_PATH) == 1; }));
    // The peer pushes the bag after its reply: it may land frames after the delivery.
    ASSERT_TRUE(pumpUntil([&] { return held() == 0; })) << "the peer took the price and pushed the bag";
    EXPECT_EQ(ItemController::getInstance().getItemCount(0), 10000);
    const Json order = bodyOf(receivedOn("mall.unifiedOrder")[0]);
    EXPECT_EQ(order["payItemId"], kVb);
    EXPECT_EQ(order["num"], 1);
    EXPECT_TRUE(order["userInfo"].contains("code"));

    // A stale or repeated push of a payment delivers nothing again.
    peer->push("mall.flushRechargeResult", Json{{"result", 0}}.dump());
    ASSERT_TRUE(pumpUntil([&] { return !toastTexts().empty() && toastTexts().back() == "支付成功"; }));
    settle();
    EXPECT_EQ(delivered(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(MallControllerTest, OneShortOrdersAtOnceAndTheRecommendedPackOpensThePayDialog) {
    start(7);
    openMall(2);
    mall().sendBuyAlert(mall().getMallData(1001)->serverData(), std::nullopt, 3);
    ASSERT_TRUE(pumpUntil([&] { return openedCount(M::BUY_ALERT) == 1; })) << "7 held, 24 asked: no confirmation";
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(lastOpened(M::BUY_ALERT)->args["isLack"], true);
    const M::AlertPurchase* alert = mall().getAlertPurchase();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->paid->getMallId(), 2001) << "the smallest pack that covers 17 V币";
    ASSERT_NE(alert->target, nullptr);
    EXPECT_EQ(alert->target->getWillBuyCount(), 3);
    EXPECT_EQ(alert->target->getFirstGainItem()->getName(), "金币");

    // The pack's money order asks the server to buy the target three times with it. The
    // desktop has no wallet: the payment is made at the server.
    mall().getOrderUserRMB(alert->paid.get(), M::PAY_TYPE::WECHAT, alert->target.get());
    // Paid once the client holds the order's pay data, as a wallet pays only with it: settled
    // earlier, the payment's push could overtake the order's reply on the stream.
    ASSERT_TRUE(pumpUntil([&] { return peer->mall().pendingOrders() == 1 && mall().orders().pendingCount() == 1; }));
    ASSERT_TRUE(peer->settleMallOrder("M1"));
    ASSERT_TRUE(pumpUntil([&] { return delivered() == 1; }));
    const Json order = bodyOf(receivedOn("mall.unifiedOrder")[1]);
    EXPECT_EQ(order["autoPayId"], 1001);
    EXPECT_EQ(order["autoPayNum"], 3);
    EXPECT_EQ(order["kind"], 101);
    ASSERT_TRUE(pumpUntil([&] { return ItemController::getInstance().getItemCount(0) == 30000; }));
    EXPECT_EQ(held(), 7 + 60 - 24);
    ASSERT_TRUE(pumpUntil([&] { return openedCount(DisplayUtils::REWARD_PANEL_PATH) == 1; }));
}

TEST_F(MallControllerTest, DetailRoutingByKindAndMaximum) {
    start(20);
    openMall(2);
    // The goods without a picture goes straight to the confirmation, count 1.
    mall().openGoodDetail(mall().getMallData(1001));
    EXPECT_TRUE(pumpUntil([&] { return alertShown(kConfirm1001); }));
    mall().openGoodDetail(mall().getMallData(1002));
    mall().openGoodDetail(mall().getMallData(1003));
    mall().openGoodDetail(mall().getMallData(1005));
    settle();
    EXPECT_EQ(openedCount(M::SML_DETAIL), 1);
    EXPECT_EQ(openedCount(M::BIG_DETAIL), 1);
    EXPECT_EQ(openedCount(M::ATTIRED_DETAIL), 1);

    // Nothing is left to buy at a maximum of 0 or below.
    for (const Json& limit : {Json{{"totalNum", 2}, {"num", 2}}, Json{{"totalNum", 2}, {"num", 3}}}) {
        MallData spent(mall().getMallData(1002)->serverData());
        spent.updatePayData(limit);
        mall().openGoodDetail(&spent);
    }
    settle();
    EXPECT_EQ(openedCount(M::SML_DETAIL), 1);
    const std::vector<std::string> toasts = toastTexts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "该商品已达最大购买数量"), 2);
}

TEST_F(MallControllerTest, AdPagesLeadToRegionsGoodsAndWebAddressesOnly) {
    start(20);
    openMall(2);
    const auto& ads = mall().getMallAdData();
    mall().jumpToAdsTarget(ads[1].get());
    EXPECT_TRUE(pumpUntil([&] { return alertShown(kConfirm1001); })) << "the ad's goods";
    MallAdData missing(Json{{"type", 3}, {"target", 999}});
    MallAdData strange(Json{{"type", 9}, {"target", 1}});
    MallAdData empty(Json{{"type", 1}});
    mall().jumpToAdsTarget(&missing);
    mall().jumpToAdsTarget(&strange);
    mall().jumpToAdsTarget(&empty);
    EXPECT_TRUE(alertShown("商品不存在，请检查配置"));
    EXPECT_TRUE(alertShown("当前类型不支持，请检查配置, 跳转类型为9"));
    EXPECT_TRUE(alertShown("广告配置为空，请检查"));
    // Without a mall screen, the ad's region 8 loads the mall and opens the packs.
    PanelManager::getInstance().closePanel("MallPanel", true, true);
    settle();
    mall().jumpToAdsTarget(ads[0].get());
    ASSERT_TRUE(pumpUntil([&] { return openedCount(M::VB_PANEL) == 1; }));
}

TEST_F(MallControllerTest, AGoodsFromOutsideTheMallTakesAFreshDiscountOnceAcrossADroppedStream) {
    start(20);
    // The mall is not loaded: the purchase asks for the discounts itself. The stream drops
    // before the reply, so the request goes again after the next login, under its own id.
    const Json coins = peer::PeerMallStore::goodsOf(peer->scenario().mall(), "1001");
    peer->setSilent(true);
    mall().sendBuyAlert(coins);
    ASSERT_TRUE(pumpUntil([&] { return requestsOn("mall.getActivityInfo") == 1; }));
    peer->setSilent(false);
    peer->closeStreams(grpc::StatusCode::OK);
    ASSERT_TRUE(pumpUntil([&] { return alertShown(kConfirm1001); })) << "discounted by the reply to its own request";
    settle();
    EXPECT_EQ(alertTexts().size(), 1u) << "the step ran once";
    EXPECT_EQ(requestsOn("mall.getAds"), 0) << "the purchase's request does not go on with the chain";
    const auto asked = receivedOn("mall.getActivityInfo");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].requestId, asked[1].requestId);
}

}  // namespace
