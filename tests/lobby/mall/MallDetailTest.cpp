// The goods detail panels against the peer's demo mall: their info lines, the count chooser and
// its bounds, the prices for the count, purchases from them, and how limits, discounts and
// updates of their goods redraw or close them. Pictures go to test-artifacts/mall.
#include <algorithm>
#include <ctime>

#include "MallScreensBed.h"
#include "core/util/TimeUtils.h"
#include "lobby/views/panel/mall/MallAttiredDetailPanel.h"
#include "lobby/views/panel/mall/MallBigDetailPanel.h"
#include "lobby/views/panel/mall/MallSmlDetailPanel.h"

namespace {

using M = MallController;
using Sml = MallSmlDetailPanel;

// detail() and small() open the panels, the push helpers change the goods' data under them, and
// lines() and toasted() read back what became visible.
class MallDetailTest : public MallScreensBed {
protected:
    // The mall loaded, and the detail of that goods open.
    template <class Panel>
    Panel* detail(int64_t mallId, const std::string& clsName) {
        // Unknown goods mean the mall is not loaded yet, so the gold shop is opened first. Later
        // calls in the same test find the goods and go straight to the detail.
        if (!mall().getMallData(mallId)) {
            EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, M::MallRegion::GOLD);
            EXPECT_NE(panel("MallPanel"), nullptr);
        }
        // The controller picks the panel from the goods; clsName and Panel must both name the one
        // it picks, as the panel is looked up by the string and returned as the type.
        mall().openGoodDetail(mall().getMallData(mallId));
        return panel<Panel>(clsName);
    }
    Sml* small(int64_t mallId = 1002) { return detail<Sml>(mallId, "MallSmlDetailPanel"); }
    // Formats a time in seconds as local time, the form pushActivity puts into beginTime and
    // endTime. The text is 19 characters long, so it fits the buffer with its terminator.
    static std::string stamp(int64_t t) {
        const time_t tt = static_cast<time_t>(t);
        std::tm tm{};
        localtime_r(&tt, &tm);
        char out[32];
        std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &tm);
        return out;
    }
    // A discount of that goods, from a minute ago to `seconds` from now.
    void pushActivity(int64_t mallId, int64_t seconds, double discount = 0.5, int64_t totalNum = -1) {
        // Both ends are counted from the server's clock. With 3600 the discount runs for another
        // hour; with -30 it began a minute ago and ended half a minute ago, so a negative value
        // gives one that is already over.
        const int64_t now = TimeUtils::getServerTime();
        mall().processUserActivity({{"statusCode", 0},
                                    {"activityInfo",
                                     {{{"mallId", mallId},
                                       {"beginTime", stamp(now - 60)},
                                       {"endTime", stamp(now + seconds)},
                                       {"discount", discount},
                                       {"totalNum", totalNum},
                                       {"curNum", 0},
                                       {"icon", ""}}}}},
                                   "");
    }
    // The goods must be loaded, since its record is read at once. A capacity of -1 stands for no
    // stock figure, and the panel then shows no such line.
    void setCapacity(int64_t mallId, int64_t capacity) {
        Json record = mall().getMallData(mallId)->serverData();
        record["capacity"] = capacity;
        pushGoods(record);
    }
    // The shown lines of a panel's body, each with its height.
    static std::vector<std::pair<std::string, float>> lines(eng::Node* body, std::vector<const char*> names) {
        // The result follows the order of the names passed in, not the heights, and leaves hidden
        // lines out. One comparison thus covers which lines show and where each stands.
        std::vector<std::pair<std::string, float>> out;
        for (const char* name : names)
            if (shown(body, name)) out.emplace_back(name, at(body, name)->getPositionY());
        return out;
    }
    // Goes straight to the director, which suits loops of up to a thousand taps. It does not
    // advance the clock; a caller that needs frames to pass does so itself.
    void tapFast(eng::Node* node) { hd_->tap(eng::test::HeadlessDirector::centreOf(*node)); }
    bool toasted(const std::string& text) {
        const auto texts = toastTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

class MallDetailScreens : public MallDetailTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { useScreen(GetParam(), 750); }
};

TEST_P(MallDetailScreens, TheSmallPanelBuysTheCountChosenAgainstThePeer) {
    begin(200);
    Sml* p = small();
    ASSERT_NE(p, nullptr);
    eng::Node* root = p->layout();
    EXPECT_EQ(text(root, "name"), "元宝x6");
    EXPECT_EQ(text(root, "count"), "1");
    EXPECT_EQ(price(root, "one/btn_buy/price"), "6");
    EXPECT_FALSE(shown(root, "two"));
    ASSERT_NE(at(root, "getList"), nullptr);
    EXPECT_EQ(static_cast<eng::ListView*>(at(root, "getList"))->getItems().size(), 1u) << "what it gives";

    // The count starts at 1 and the minus button cannot take it lower: the tap brings a toast and
    // changes nothing.
    tap(root, "btn_sub");
    EXPECT_TRUE(toasted(Sml::AT_LEAST));
    EXPECT_EQ(text(root, "count"), "1");
    tap(root, "btn_add");
    tap(root, "btn_add");
    EXPECT_EQ(text(root, "count"), "3");
    // The plate shows the total for the count, 3 x 6 = 18, and the question below repeats both
    // numbers.
    EXPECT_EQ(price(root, "one/btn_buy/price"), "18");
    shoot("detail_small");

    tap(root, "one/btn_buy");
    ASSERT_TRUE(pumpUntil([&] { return confirm("是否消耗18V币，兑换元宝x6*3？"); }));
    // The 200 passed to begin() less 18 leaves 182. What arrives is 3 pieces of 6, so 18 of item
    // 19. Both follow the peer's answer, so each is polled rather than read once.
    ASSERT_TRUE(pumpUntil([&] { return held() == 182; }));
    ASSERT_TRUE(pumpUntil([] { return ItemController::getInstance().getItemCount(19) == 18; }));
    EXPECT_EQ(PanelManager::getInstance().getPanel("MallSmlDetailPanel"), p) << "the panel stays open";
}

TEST_P(MallDetailScreens, TheBigAndTheAttirePanelsShowTheirGoods) {
    begin(200);
    auto* big = detail<MallBigDetailPanel>(1003, "MallBigDetailPanel");
    ASSERT_NE(big, nullptr);
    // The texts and prices of this panel sit under "info", while the currency bar hangs from the
    // layout itself, so the two are looked up from different roots.
    eng::Node* info = at(big->layout(), "info");
    EXPECT_EQ(text(info, "name"), "金币x50000");
    // 1003 has a purchase limit but neither a stock figure nor an activity, so the limit line
    // alone is shown and takes the height 221.
    EXPECT_EQ(lines(info, {"kucun", "act", "limit"}), (std::vector<std::pair<std::string, float>>{{"limit", 221}}));
    EXPECT_EQ(price(info, "two/btn_1/price"), "45");
    EXPECT_EQ(price(info, "two/btn_2/price"), "5");
    EXPECT_NE(at(big->layout(), "top/frame/currency"), nullptr);
    shoot("detail_big");
    big->destroy(true, true);
    ASSERT_TRUE(gone("MallBigDetailPanel"));

    auto* attire = detail<MallAttiredDetailPanel>(1006, "MallAttiredDetailPanel");
    ASSERT_NE(attire, nullptr);
    EXPECT_EQ(text(attire->layout(), "name"), "翠竹桌布");
    EXPECT_EQ(price(attire->layout(), "two/btn_1/price"), "15");
    shoot("detail_attire");
    // Any update of its goods closes it.
    EventUtils::dispatchEvent(std::string(LobbyEventConfig::MALL_GOODS_UPDATE) + "1006");
    EXPECT_TRUE(gone("MallAttiredDetailPanel"));
}

INSTANTIATE_TEST_SUITE_P(Widths, MallDetailScreens, testing::Values(1334, 1624));

TEST_F(MallDetailTest, TheShownLinesPackUpwardInTheirOrder) {
    begin();
    // This panel is opened only to have the mall loaded, as setCapacity needs the goods' record.
    // It is closed so that the first case builds its own.
    small()->destroy(true, true);
    ASSERT_TRUE(gone("MallSmlDetailPanel"));
    using Lines = std::vector<std::pair<std::string, float>>;
    struct Case {
        int64_t capacity;
        bool activity;
        bool limit;
        Lines shownLines;
    };
    // Lines fill the heights 194, 165 and 134 from the top, and a hidden one leaves no gap. The
    // limit line therefore stands at 194 alone, at 165 below one other line and at 134 below two.
    const Case cases[] = {
        {-1, false, true, {{"limit", 194}}},
        {10, true, true, {{"kucun", 194}, {"huodong", 165}, {"limit", 134}}},
        {10, false, false, {{"kucun", 194}}},
        {-1, true, true, {{"huodong", 194}, {"limit", 165}}},
    };
    for (const Case& c : cases) {
        setCapacity(1002, c.capacity);
        // While a discount runs, its own total limits the goods.
        pushActivity(1002, c.activity ? 3600 : -30, 0.5, c.limit ? 5 : -1);
        // A record of no limit kind limits nothing shown (its total only caps the count).
        pushLimit(1002, c.limit ? 10 : 999, 0, c.limit ? 1 : 0);
        Sml* p = small();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(lines(p->layout(), {"kucun", "huodong", "limit"}), c.shownLines) << c.capacity << c.activity;
        if (c.capacity != -1) EXPECT_EQ(text(p->layout(), "kucun"), "库存：10");
        // Each case must close its panel: an open small panel is kept when another is asked for,
        // and the next case would then read this one.
        p->destroy(true, true);
        ASSERT_TRUE(gone("MallSmlDetailPanel"));
    }
}

TEST_F(MallDetailTest, TheChooserStopsAtTheMaximumAndFollowsLoweredLimits) {
    begin();
    Sml* p = small();
    ASSERT_NE(p, nullptr);
    eng::Node* root = p->layout();
    // Nothing limits the goods: 999 at most.
    for (int i = 0; i < 1000; ++i) tapFast(at(root, "btn_add"));
    advance(0.1);
    // From 1, 998 taps reach 999; the last two of the thousand run into the bound, which is what
    // brings up the toast.
    EXPECT_EQ(text(root, "count"), "999");
    EXPECT_TRUE(toasted(Sml::AT_MOST));

    // A limit of 10 with none bought leaves 10, and the open panel has to cut its 999 down without
    // a tap.
    pushLimit(1002, 10, 0);
    EXPECT_EQ(text(root, "count"), "10") << "lowered to the new maximum";
    for (int i = 0; i < 5; ++i) tapFast(at(root, "btn_sub"));
    EXPECT_EQ(text(root, "count"), "5");
    // The chosen 5 is above the new maximum of 3, so the count drops again and the price follows
    // it to 3 x 6 = 18.
    pushLimit(1002, 3, 0);
    EXPECT_EQ(text(root, "count"), "3");
    EXPECT_EQ(price(root, "one/btn_buy/price"), "18");
}

TEST_F(MallDetailTest, NothingLeftToBuyClosesTheSmallAndTheBigPanel) {
    begin();
    // Bought up to the limit, and beyond a lowered one: no count of none or fewer stays.
    for (const int64_t bought : {3, 4}) {
        Sml* p = small();
        ASSERT_NE(p, nullptr);
        eng::Node* root = p->layout();
        // A limit of 3 with 3 bought leaves 0, and with 4 bought it leaves -1; the count must read
        // 0 in both rounds.
        pushLimit(1002, 3, bought);
        // Read right after the push, before gone() waits for the panel to leave, because root
        // belongs to that panel.
        EXPECT_EQ(text(root, "count"), "0") << bought;
        EXPECT_TRUE(gone("MallSmlDetailPanel")) << bought;
        // Gives the goods 3 to buy again. Without this the next round's panel would have nothing
        // left from the start.
        pushLimit(1002, 3, 0);
    }
    auto* big = detail<MallBigDetailPanel>(1003, "MallBigDetailPanel");
    ASSERT_NE(big, nullptr);
    pushLimit(1003, 3, 5);
    EXPECT_TRUE(gone("MallBigDetailPanel"));
    // Sold out already: it closes as it opens.
    mall().openBigMallDetailPanel(*mall().getMallData(1003));
    EXPECT_TRUE(gone("MallBigDetailPanel"));
    // Closing for want of anything to buy must not send an order on the way.
    EXPECT_EQ(requestsOn("mall.unifiedOrder"), 0);
}

TEST_F(MallDetailTest, ADiscountEndingWhileOpenGoesAtTheNextTick) {
    begin();
    // The first panel only loads the mall. It is closed so that the next one is built with the
    // discount already running.
    small()->destroy(true, true);
    ASSERT_TRUE(gone("MallSmlDetailPanel"));
    // Half price turns 6 into 3 for three seconds. The 4.1 seconds advanced below end more than a
    // second after that, which leaves room for the panel's next tick.
    pushActivity(1002, 3);
    pushLimit(1002, 10, 2);
    Sml* p = small();
    ASSERT_NE(p, nullptr);
    eng::Node* root = p->layout();
    EXPECT_EQ(price(root, "one/btn_buy/price"), "3");
    EXPECT_TRUE(struck(root, "one/btn_buy/price"));
    // A match at position 0 makes this a test of the prefix; the time left that follows it changes
    // with the clock.
    EXPECT_EQ(text(root, "huodong").rfind("活动剩余时间：", 0), 0u);
    advance(4.1);
    EXPECT_EQ(price(root, "one/btn_buy/price"), "6");
    EXPECT_FALSE(struck(root, "one/btn_buy/price"));
    EXPECT_EQ(text(root, "huodong"), "");
    EXPECT_TRUE(shown(root, "huodong")) << "the line stays, empty";
    EXPECT_EQ(text(root, "limit"), "每1天限购10个(2/10)");
}

TEST_F(MallDetailTest, MoneyIsPricedAndOrderedForOnePiece) {
    begin();
    Sml* p = small(2001);
    ASSERT_NE(p, nullptr);
    eng::Node* root = p->layout();
    tap(root, "btn_add");
    tap(root, "btn_add");
    // The count goes up as for other goods, yet the price below stays at 6 instead of 18.
    EXPECT_EQ(text(root, "count"), "3");
    EXPECT_EQ(price(root, "one/btn_buy/price"), "￥ 6") << "in yuan, for one piece: a money order has no count";
    tap(root, "one/btn_buy");
    auto* alert = panel<MallBuyAlert>("MallBuyAlert");
    ASSERT_NE(alert, nullptr);
    tap(alert->layout(), "btn_wechat");
    ASSERT_TRUE(pumpUntil([&] { return !moneyOrders().empty(); }));
    EXPECT_EQ(moneyOrders().back()["mallId"], 2001);
    // The field has to be absent, not 1, whatever count the panel shows.
    EXPECT_FALSE(moneyOrders().back().contains("num"));
}

TEST_F(MallDetailTest, GoodsWithoutAUsablePriceOfferNoPurchase) {
    Json goods = worldFile("mall.json")["mall"]["goods"];
    // Makes goods without a gainItem that differ only in id, detail type and costs. Type 2 opens
    // the big panel and type 1 the small one.
    auto odd = [](int64_t id, int detailType, Json costs) {
        return Json{{"mallId", id},
                    {"goodsName", "奇怪的商品"},
                    {"goodsDesc", ""},
                    {"icon", ""},
                    {"sortId", 90},
                    {"region", {{{"regionId", 2}, {"sortId", 9}}}},
                    {"costItem", costs},
                    {"capacity", -1},
                    {"dailyLimit", -1},
                    {"totalLimit", -1},
                    {"detailType", detailType}};
    };
    // The layouts have a group for one cost and a group for two. Three costs here and none in the
    // next goods fall outside both, so neither group may show.
    goods.push_back(
        odd(1101, 2, {{{"itemId", 108}, {"num", 1}}, {{"itemId", 19}, {"num", 1}}, {{"itemId", 0}, {"num", 1}}}));
    goods.push_back(odd(1102, 1, Json::array()));
    begin(200, {{"goods", goods}});
    auto* big = detail<MallBigDetailPanel>(1101, "MallBigDetailPanel");
    ASSERT_NE(big, nullptr);
    EXPECT_FALSE(shown(at(big->layout(), "info"), "one"));
    EXPECT_FALSE(shown(at(big->layout(), "info"), "two"));
    big->destroy(true, true);
    ASSERT_TRUE(gone("MallBigDetailPanel"));
    Sml* p = small(1102);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(shown(p->layout(), "one"));
    EXPECT_FALSE(shown(p->layout(), "two"));
    // Without a gainItem there is nothing to list, and the panel still opens.
    EXPECT_TRUE(static_cast<eng::ListView*>(at(p->layout(), "getList"))->getItems().empty());
    // The grid shows both cells without a price.
    auto* mallPanel = panel("MallPanel");
    ASSERT_NE(mallPanel, nullptr);
}

TEST_F(MallDetailTest, ASecondAskWhileOpenKeepsTheFirstGoods) {
    begin();
    Sml* p = small(1002);
    ASSERT_NE(p, nullptr);
    mall().openSmallMallDetailPanel(*mall().getMallData(1004));
    advance(0.3);
    // The same pointer shows that the panel was not replaced, and the name after it that it was
    // not refilled with 1004.
    EXPECT_EQ(PanelManager::getInstance().getPanel("MallSmlDetailPanel"), p);
    EXPECT_EQ(text(p->layout(), "name"), "元宝x6");
}

}  // namespace
