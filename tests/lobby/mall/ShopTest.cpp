// The item shop against the peer's demo mall: its price texts, its tabs and grid, exchanges
// asked for or sent at once, the pack the server recommends for a short exchange, and packs
// paid through the stand-in wallets, whose result the server's push tells.
#include <algorithm>

#include "MallScreensBed.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "lobby/controller/ShopController.h"
#include "lobby/model/ShopData.h"
#include "lobby/views/panel/shop/ShopBtnListItem.h"
#include "lobby/views/panel/shop/ShopBuyAlert.h"
#include "lobby/views/panel/shop/ShopItem.h"
#include "lobby/views/panel/shop/ShopPanel.h"

namespace {

using W = StandInWallets;

class ShopTest : public MallScreensBed {
protected:
    ShopController& shop() { return ShopController::getInstance(); }
    // Opens through the controller and then looks the panel up by name. Callers check the result
    // for null before they use it.
    ShopPanel* open(int tab) {
        shop().openShopPanel(tab);
        return panel<ShopPanel>("ShopPanel");
    }
    static std::vector<ShopItem*> items(ShopPanel* p) {
        std::vector<ShopItem*> out;
        for (eng::Node* n : static_cast<eng::ListView*>(at(p->layout(), "shopList"))->getItems())
            out.push_back(static_cast<ShopItem*>(n));
        return out;
    }
    // Searches the goods now in the grid, so an id from another tab gives null. After a tab change
    // the item has to be looked up again.
    static ShopItem* itemOf(ShopPanel* p, int64_t id) {
        for (ShopItem* item : items(p))
            if (item->getShopId() == id) return item;
        return nullptr;
    }
    int64_t heldOf(int itemId) const { return ItemController::getInstance().getItemCount(itemId); }
};

TEST(ShopDataTest, PriceTextsFollowTheCostCurrency) {
    struct Case {
        int64_t price;
        int cost;
        const char* text;
    };
    // Prices are in hundredths for money and V币 alike: 650 with cost item 106 reads 6.5元, and 600
    // with 108 reads 6V币. Cost item 19 has no price text.
    for (const Case& c :
         {Case{600, 106, "￥ 6元"}, Case{650, 106, "￥ 6.5元"}, Case{600, 108, "6V币"}, Case{600, 19, ""}}) {
        EXPECT_EQ(ShopData(Json{{"price", c.price}, {"costItemId", c.cost}}).getPriceDesc(), c.text) << c.price;
    }
    // A record without fields still yields a usable object: id -1, a price of 9999999, and payment
    // by money.
    const ShopData bare(Json::object());
    EXPECT_EQ(bare.getShopId(), -1);
    EXPECT_EQ(bare.getPrice(), 9999999);
    EXPECT_TRUE(bare.isRMBPay());
    EXPECT_FALSE(bare.isHotSale());
    EXPECT_FALSE(bare.isShowReward());
}

class ShopScreens : public ShopTest, public testing::WithParamInterface<int> {
protected:
    // As in the pack panel's test, the width must be set before begin() runs in the test body.
    void SetUp() override { useScreen(GetParam(), 750); }
};

TEST_P(ShopScreens, TheShopOpensOnceLoadedAndShowsEachSaleType) {
    begin(6);
    ShopPanel* p = open(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getShowType(), 1) << "no position opens the first tab";
    EXPECT_EQ(requestsOn("mall.getMallList"), 1);
    // The first tab holds two goods, 3001 and 3002, both looked up below.
    EXPECT_EQ(items(p).size(), 2u);
    ShopItem* ingots = itemOf(p, 3001);
    ASSERT_NE(ingots, nullptr);
    EXPECT_EQ(text(ingots->layout(), "btn/txt"), "6V币");
    EXPECT_TRUE(shown(ingots->layout(), "hot"));
    EXPECT_FALSE(shown(ingots->layout(), "first"));
    EXPECT_EQ(text(itemOf(p, 3002)->layout(), "first/txt"), "多送2元宝");
    EXPECT_EQ(text(p->layout(), "vb/count"), "6");
    EXPECT_FALSE(shown(p->layout(), "noItem"));
    shoot("shop_panel");
    // getTabs() counts from 0 while the shown type counts from 1: index 1 is the tab that open(2)
    // shows. Index 2 has no goods and brings up the noItem node.
    tap(p->getTabs()[2]->layout(), "select");
    EXPECT_TRUE(items(p).empty());
    EXPECT_TRUE(shown(p->layout(), "noItem")) << "a sale type without goods";
    tap(p->getTabs()[1]->layout(), "select");
    EXPECT_EQ(text(itemOf(p, 3003)->layout(), "btn/txt"), "￥ 6元");
    // The old panel has to be gone first, so that the next opening builds a new one and the
    // request count says something about loading.
    p->destroy(true, true);
    ASSERT_TRUE(gone("ShopPanel"));
    // Loaded once a run: the next opening asks for nothing.
    p = open(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getShowType(), 2);
    EXPECT_EQ(requestsOn("mall.getMallList"), 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, ShopScreens, testing::Values(1334, 1624));

TEST_F(ShopTest, HoldingExactlyThePriceAsksAndTheExchangeIsMade) {
    begin(6);
    ShopPanel* p = open(1);
    ASSERT_NE(p, nullptr);
    // Item 3001 costs 6 and exactly 6 are held. This is the boundary at which the client still
    // asks the player, while with 5 it sends at once.
    tap(itemOf(p, 3001)->layout(), "btn");
    ASSERT_TRUE(pumpUntil([&] { return confirm("是否消耗6V币，兑换元宝x6？"); }));
    // Both sides of the exchange are awaited together: 6 - 6 = 0 V币 left and 6 of item 19 gained.
    ASSERT_TRUE(pumpUntil([&] { return heldOf(19) == 6 && held() == 0; }));
    // The toast is polled for on its own, as it need not show in the same step in which the bag
    // changes.
    EXPECT_TRUE(pumpUntil([&] {
        const auto t = toastTexts();
        return std::find(t.begin(), t.end(), "兑换成功") != t.end();
    }));
    EXPECT_EQ(text(p->layout(), "vb/count"), "0") << "the count follows the bag";
}

TEST_F(ShopTest, AShortExchangeOffersThePackAndThePaidPackMakesIt) {
    begin(5, Json::object(), true);
    ShopPanel* p = open(1);
    ASSERT_NE(p, nullptr);
    tap(itemOf(p, 3001)->layout(), "btn");
    auto* alert = panel<ShopBuyAlert>("ShopBuyAlert");
    ASSERT_NE(alert, nullptr) << "5 V币 of 6: sent at once, the server recommends a pack";
    // The alert carries the recommended pack 3003 and not the goods 3001 that was tapped.
    EXPECT_EQ(alert->getData().getShopId(), 3003);
    EXPECT_EQ(text(alert->layout(), "txt_name"), "V币x60");
    // The note in brackets names the exchange that follows the payment. A pack bought from its own
    // card has the price alone, as the next test checks.
    EXPECT_EQ(text(alert->layout(), "txt_price"), "支付金额：￥ 6元(购买成功后自动兑换成元宝x6)");
    EXPECT_EQ(text(alert->layout(), "txt_reward"), "（首充双倍）");
    EXPECT_TRUE(shop().getShop(3003) != nullptr) << "the demo lists it";
    shoot("shop_buy_alert");

    // Set before the tap, so that the payment finds its answer waiting.
    wallets->answerAll(W::Outcome::Paid);
    tap(alert->layout(), "btn_wechat");
    ASSERT_TRUE(pumpUntil([&] { return gone("ShopBuyAlert"); }));
    // The last request received is the order just made. Its kind is 101 for the WeChat button and
    // 102 for the Alipay button in the next test.
    const Json order = bodyOf(receivedOn("mall.getPayData").back());
    EXPECT_EQ(order["mallId"], 3003);
    EXPECT_EQ(order["kind"], 101);
    EXPECT_EQ(order["userInfo"]["uid"], CurrentUser::get()->getUserId());
    // 5 held + 60 from the pack - 6 for the exchange leaves 59, and the 6 of item 19 arrive with
    // it.
    ASSERT_TRUE(pumpUntil([&] { return held() == 5 + 60 - 6 && heldOf(19) == 6; }));
    // The one request is the short attempt made before the payment.
    EXPECT_EQ(requestsOn("mall.purchaseItem"), 1) << "the exchange follows without a request of the client";
}

TEST_F(ShopTest, APackForMoneyIsPaidThroughTheWallets) {
    begin(0, Json::object(), true);
    ShopPanel* p = open(2);
    ASSERT_NE(p, nullptr);
    // The failed round comes first and must credit nothing, so that the 120 awaited after the loop
    // can only come from the paid one.
    for (const W::Outcome outcome : {W::Outcome::Failed, W::Outcome::Paid}) {
        wallets->answerAll(outcome);
        tap(itemOf(p, 3004)->layout(), "btn");
        auto* alert = panel<ShopBuyAlert>("ShopBuyAlert");
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(text(alert->layout(), "txt_price"), "支付金额：￥ 12.5元") << "no note on its own card";
        EXPECT_EQ(text(alert->layout(), "txt_reward"), "");
        // Read before the button is tapped, because the wait below needs a payment beyond the
        // earlier ones.
        const int asked = wallets->paymentsAsked();
        tap(alert->layout(), "btn_alipay");
        ASSERT_TRUE(pumpUntil([&] { return wallets->paymentsAsked() > asked; }));
        // Lets a wrong credit or a wrong closing of the alert happen before the checks that expect
        // neither.
        settle();
        if (outcome == W::Outcome::Failed) {
            EXPECT_EQ(held(), 0);
            EXPECT_NE(PanelManager::getInstance().getPanel("ShopBuyAlert"), nullptr) << "only the push closes it";
            // Nothing else closes the alert after a failure, and the next round must get an alert
            // of its own.
            alert->destroy(true, true);
            ASSERT_TRUE(gone("ShopBuyAlert"));
        }
    }
    ASSERT_TRUE(pumpUntil([&] { return held() == 120; }));
    EXPECT_TRUE(gone("ShopBuyAlert"));
    EXPECT_EQ(bodyOf(receivedOn("mall.getPayData").back())["kind"], 102);
}

TEST_F(ShopTest, NoPlayerNoPurchase) {
    begin(6);
    ASSERT_NE(open(1), nullptr);
    // The shop must be open by now, since getShop() finds 3003 only in loaded goods. The object is
    // built from the server record and lives to the end of the test, past the call that takes its
    // address.
    const ShopData goods(shop().getShop(3003)->serverData());
    // The source now returns null, so both ways of buying run without a player.
    CurrentUser::setSource([]() -> UserData* { return nullptr; });
    shop().sendBuyShop(shop().getShop(3001));
    shop().sendPay(ShopController::PAY_TYPE::WECHAT, &goods);
    // Gives requests time to go out, otherwise the zero counts below would prove nothing.
    settle();
    EXPECT_EQ(requestsOn("mall.purchaseItem"), 0);
    EXPECT_EQ(requestsOn("mall.getPayData"), 0);
    // One toast for each of the two calls, both with the same text.
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{ShopController::NOT_LOGGED_IN, ShopController::NOT_LOGGED_IN}));
    // The source is shared by all tests of the program. Left in place, it would leave later ones
    // without a player.
    CurrentUser::setSource(nullptr);
}

}  // namespace
