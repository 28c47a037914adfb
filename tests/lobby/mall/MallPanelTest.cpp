// The mall panel against the peer's demo mall: its tabs and region views, the goods rows with
// their prices, limits, discounts and owned state, the ad carousel and the currency bar.
// Pictures at both design widths go to test-artifacts/mall.
#include "MallScreensBed.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "lobby/views/panel/mall/MallCurrencyCmp.h"
#include "lobby/views/panel/mall/MallCurrencyFrame.h"
#include "lobby/views/panel/mall/MallDeskRegion.h"
#include "lobby/views/panel/mall/MallNormalItem.h"
#include "lobby/views/panel/mall/MallNormalRegion.h"
#include "lobby/views/panel/mall/MallPanel.h"
#include "lobby/views/panel/mall/MallRecommandRegion.h"
#include "lobby/views/panel/mall/MallRegionItem.h"

namespace {

using M = MallController;

// The helpers read the grid through its cells and the currency bar through its children, so the
// tests compare plain lists of names and ids.
class MallPanelTest : public MallScreensBed {
protected:
    // A view whose "list" is not a ListView gives an empty vector, which then fails the caller's
    // comparison.
    static std::vector<eng::Node*> cells(eng::Node* view) {
        auto* list = dynamic_cast<eng::ListView*>(at(view, "list"));
        return list ? list->getItems() : std::vector<eng::Node*>{};
    }
    // Reads each name from the cell's layout, which a cell below the view does not have yet. Pass
    // only rows that have been built.
    static std::vector<std::string> names(const std::vector<eng::Node*>& rows) {
        std::vector<std::string> out;
        for (eng::Node* row : rows) out.push_back(text(static_cast<BaseView*>(row)->layout(), "name"));
        return out;
    }
    // Asks the cell for its id and not its layout, so it also finds cells that are not built yet.
    // Rows of other kinds are skipped, and null means no match.
    static MallGoodsItem* rowOf(const std::vector<eng::Node*>& rows, const std::string& mallId) {
        for (eng::Node* row : rows) {
            auto* item = dynamic_cast<MallGoodsItem*>(row);
            if (item && item->getMallIdText() == mallId) return item;
        }
        return nullptr;
    }
    // The ids of the currency bar's cells from left to right, and those with a plus button.
    static std::pair<std::vector<int>, std::vector<int>> bar(MallPanel* p) {
        std::vector<MallCurrencyCmp*> cells;
        for (const auto& child : at(p->layout(), "top/frame/currency/row")->getChildren())
            if (auto* cell = dynamic_cast<MallCurrencyCmp*>(child.get())) cells.push_back(cell);
        // The children need not be stored in screen order, so the cells are sorted by x before the
        // ids are read.
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->getPosition().x < b->getPosition().x; });
        std::pair<std::vector<int>, std::vector<int>> out;
        for (MallCurrencyCmp* cell : cells) {
            out.first.push_back(cell->getItemId());
            if (shown(cell->layout(), "btn")) out.second.push_back(cell->getItemId());
        }
        return out;
    }
};

class MallPanelScreens : public MallPanelTest, public testing::WithParamInterface<int> {
protected:
    // The size is set before the test body runs begin() and opens the panel, so the panel is laid
    // out for that width.
    void SetUp() override { useScreen(GetParam(), 750); }
};

TEST_P(MallPanelScreens, TheShopEntryOpensItsRegionAndTheTabsSwitchTheViews) {
    begin();
    auto* p = openAt<MallPanel>(M::MallRegion::GOLD);
    ASSERT_NE(p, nullptr);
    std::vector<std::string> tabs;
    for (MallRegionItem* tab : p->getItems()) tabs.push_back(text(tab->layout(), "btn/label"));
    EXPECT_EQ(tabs, (std::vector<std::string>{"推 荐", "金 币", "元 宝", "月 卡", "装 扮"})) << "no tab for V币";
    // The shown type counts tabs from one, while getItems() counts from zero: type 2 is the tab at
    // index 1.
    EXPECT_EQ(p->getShowType(), 2);
    EXPECT_TRUE(shown(p->getItems()[1]->layout(), "select"));
    EXPECT_FALSE(shown(p->getItems()[1]->layout(), "btn")) << "the selected tab cannot be tapped again";
    EXPECT_EQ(bar(p).first, (std::vector<int>{0, 12291, 108})) << "V币 rightmost";
    EXPECT_EQ(bar(p).second, std::vector<int>{108});

    auto* normal = dynamic_cast<MallNormalRegion*>(p->getShowLayer());
    ASSERT_NE(normal, nullptr);
    // Kept as pointers. Comparing this vector later compares addresses, which tells kept cells
    // from new ones that merely look the same.
    const std::vector<eng::Node*> gold = cells(normal->layout());
    EXPECT_EQ(names(gold), (std::vector<std::string>{"金币x10000", "金币x50000"})) << "8 characters fit";
    // The discounted goods shows its struck cost; the one with two costs shows both plates.
    MallGoodsItem* discounted = rowOf(gold, "1001");
    ASSERT_NE(discounted, nullptr);
    EXPECT_EQ(price(discounted->layout(), "one/price"), "8");
    EXPECT_TRUE(struck(discounted->layout(), "one/price"));
    EXPECT_TRUE(shown(discounted->layout(), "limit")) << "the activity's total limits it";
    MallGoodsItem* twoCosts = rowOf(gold, "1003");
    ASSERT_NE(twoCosts, nullptr);
    EXPECT_TRUE(shown(twoCosts->layout(), "two"));
    EXPECT_EQ(price(twoCosts->layout(), "two/price1"), "45");
    EXPECT_EQ(price(twoCosts->layout(), "two/price2"), "5");
    shoot("mall_gold");

    // Recommend, and back: the gold grid is kept as it was; another region refills it.
    tap(p->getItems()[0]->layout(), "btn/btn");
    auto* recommend = dynamic_cast<MallRecommandRegion*>(p->getShowLayer());
    ASSERT_NE(recommend, nullptr);
    // The view left behind is hidden, not destroyed, which is what lets it come back with its
    // cells.
    EXPECT_FALSE(normal->isVisible());
    // The recommend view cuts names at 7 characters and the gold grid at 8. "金币x10000" has exactly
    // 8, so it is whole there and becomes "金币x1000..." here.
    EXPECT_EQ(names(cells(at(recommend->layout(), "hotNode"))), std::vector<std::string>{"金币x1000..."})
        << "7 characters of 8";
    EXPECT_EQ(names(cells(at(recommend->layout(), "recommandNode"))), std::vector<std::string>{"元宝x6"});
    ASSERT_EQ(recommend->getIndicators().size(), 3u) << "one dot per ad";
    shoot("mall_recommend");
    tap(p->getItems()[1]->layout(), "btn/btn");
    EXPECT_EQ(p->getShowLayer(), normal);
    EXPECT_EQ(cells(normal->layout()), gold) << "the same cells, not rebuilt";
    tap(p->getItems()[2]->layout(), "btn/btn");
    // The pointer is the same but the cells are not: the view was refilled for the new region, so
    // the cells held in gold are not used from here on.
    EXPECT_EQ(p->getShowLayer(), normal) << "one normal view serves every normal region";
    EXPECT_EQ(names(cells(normal->layout())), std::vector<std::string>{"元宝x6"});

    // The region of type DESK opens the desk view.
    tap(p->getItems()[4]->layout(), "btn/btn");
    EXPECT_NE(dynamic_cast<MallDeskRegion*>(p->getShowLayer()), nullptr);
    shoot("mall_desk");
}

INSTANTIATE_TEST_SUITE_P(Widths, MallPanelScreens, testing::Values(1334, 1624));

TEST_F(MallPanelTest, TheRegionAskedForWhileOpenSwitchesTheTabUnlessItIsShownOrUnknown) {
    begin();
    auto* p = openAt<MallPanel>(M::MallRegion::YUNBAO);
    ASSERT_NE(p, nullptr);
    eng::Node* view = p->getShowLayer();
    ASSERT_EQ(p->getShowType(), 3);
    // Taken before the events, to show that asking for the unknown region 42 leaves the grid's
    // cells in place.
    const std::vector<eng::Node*> before = cells(static_cast<BaseView*>(view)->layout());
    // Tab and region are separate numbers: the month card is region 7 on tab 4. The cases build on
    // one another in a single open panel, so 42 starts from region 3 and has to stay there.
    struct Case {
        int region;
        int tab;
        int shownRegion;
    };
    // The region shown, one no tab carries, another by the lobby's event, the month card.
    for (const Case& c : {Case{3, 3, 3}, Case{42, 3, 3}, Case{1, 1, 1}, Case{7, 4, 7}}) {
        EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, c.region);
        advance(0.2);
        EXPECT_EQ(p->getShowType(), c.tab) << c.region;
        EXPECT_EQ(p->getRegionId(), c.shownRegion) << c.region;
        if (c.region == 42) EXPECT_EQ(cells(static_cast<BaseView*>(view)->layout()), before);
    }
    // The one request comes from the opening; none of the four events adds another.
    EXPECT_EQ(requestsOn("mall.getRegionInfo"), 1) << "an open panel switches, it loads nothing";
}

TEST_F(MallPanelTest, SwipingTheCarouselSelectsTheDotOfThePageShown) {
    begin();
    auto* p = openAt<MallPanel>(M::MallRegion::RECOMMEND);
    ASSERT_NE(p, nullptr);
    auto* recommend = dynamic_cast<MallRecommandRegion*>(p->getShowLayer());
    ASSERT_NE(recommend, nullptr);
    // Collects all the lit dots instead of stopping at the first, so an old dot left lit beside
    // the new one fails the comparison.
    auto selected = [&] {
        std::vector<size_t> on;
        for (const auto& dot : recommend->getIndicators())
            if (dot.dot->getChildByName("sel")->isVisible()) on.push_back(dot.index);
        return on;
    };
    EXPECT_EQ(selected(), std::vector<size_t>{0});
    // The dots stand 20 points apart in a row centred on their holder.
    const auto& dots = recommend->getIndicators();
    EXPECT_FLOAT_EQ(dots[1].dot->getPositionX() - dots[0].dot->getPositionX(), dots[0].width + 20);
    // In a row of three centred on x = 0 the first and the last dot lie at opposite positions,
    // with the middle one at the centre.
    EXPECT_FLOAT_EQ(dots[0].dot->getPositionX(), -dots[2].dot->getPositionX());
    auto* pages = dynamic_cast<eng::PageView*>(at(recommend->layout(), "adNode/pageview"));
    ASSERT_NE(pages, nullptr);
    swipeLeft(pages);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(selected(), std::vector<size_t>{1});
    swipeLeft(pages);
    EXPECT_EQ(selected(), std::vector<size_t>{2});
    // No ads: an empty carousel and no dots.
    recommend->resetPageIndicator(0);
    // The records and the nodes have to go together: a record left behind would refer to a dot no
    // longer in the holder.
    EXPECT_TRUE(recommend->getIndicators().empty());
    EXPECT_TRUE(at(recommend->layout(), "adNode/indicator")->getChildren().empty());
}

TEST_F(MallPanelTest, RowsFollowTheirGoodsLimitsDiscountsAndOwnership) {
    begin();
    auto* p = openAt<MallPanel>(M::MallRegion::GOLD);
    ASSERT_NE(p, nullptr);
    auto* normal = dynamic_cast<MallNormalRegion*>(p->getShowLayer());
    ASSERT_NE(normal, nullptr);
    MallGoodsItem* limited = rowOf(cells(normal->layout()), "1003");
    ASSERT_NE(limited, nullptr);
    EXPECT_EQ(text(limited->layout(), "limit"), "每1天限购3个(0/3)");
    // The row already shows its limit line, so the open cell only has to change its text from 0/3
    // to 2/3.
    pushLimit(1003, 3, 2);
    EXPECT_EQ(text(limited->layout(), "limit"), "每1天限购3个(2/3)") << "a limited goods shows new counts at once";

    // A goods turning limited after its row was built keeps its line hidden.
    tap(p->getItems()[2]->layout(), "btn/btn");
    // The normal view now holds another region's cells, so limited must not be used after this
    // point.
    ASSERT_EQ(p->getRegionId(), M::MallRegion::YUNBAO);
    MallGoodsItem* ingots = rowOf(cells(normal->layout()), "1002");
    ASSERT_NE(ingots, nullptr);
    EXPECT_FALSE(shown(ingots->layout(), "limit"));
    pushLimit(1002, 5, 1);
    EXPECT_FALSE(shown(ingots->layout(), "limit"));

    // A cloth owned for ever: the badge, no price, no tap.
    MallNormalItem* cloth = nullptr;
    for (eng::Node* row : cells(normal->layout()))
        if (auto* c = dynamic_cast<MallNormalItem*>(row); c && c->getMallIdText() == "1002") cloth = c;
    ASSERT_NE(cloth, nullptr);
    Json record = mall().getMallData(1002)->serverData();
    // This flag alone makes the goods count as owned; nothing else in the record changes.
    record["isAttiredForever"] = true;
    pushGoods(record);
    EXPECT_TRUE(shown(cloth->layout(), "owner"));
    EXPECT_FALSE(shown(cloth->layout(), "one"));
    EXPECT_FALSE(shown(cloth->layout(), "two"));
    tap(cloth->layout(), "back");
    EXPECT_EQ(PanelManager::getInstance().getPanel("MallSmlDetailPanel"), nullptr) << "an owned cell ignores taps";
    // Taking the ownership back and tapping the same spot shows that the earlier tap was refused
    // because of the flag and did not simply miss the cell.
    record["isAttiredForever"] = false;
    pushGoods(record);
    tap(cloth->layout(), "back");
    EXPECT_NE(panel("MallSmlDetailPanel"), nullptr);
}

TEST_F(MallPanelTest, ADiscountEndingWhileShownDropsTheStruckPriceAtItsEnd) {
    begin();
    const int64_t now = TimeUtils::getServerTime();
    // Writes local time in the form used by the activity's beginTime and endTime.
    auto stamp = [](int64_t t) {
        const time_t tt = static_cast<time_t>(t);
        std::tm tm{};
        localtime_r(&tt, &tm);
        char out[32];
        std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &tm);
        return std::string(out);
    };
    // Opened on the gold region to have the mall loaded. The row of 1002 belongs to another
    // region, so it is built after the activity has arrived and starts out discounted.
    auto* p = openAt<MallPanel>(M::MallRegion::GOLD);
    ASSERT_NE(p, nullptr);
    mall().processUserActivity({{"statusCode", 0},
                                {"activityInfo",
                                 {{{"mallId", 1002},
                                   {"beginTime", stamp(now - 60)},
                                   {"endTime", stamp(now + 5)},
                                   {"discount", 0.5},
                                   {"totalNum", -1},
                                   {"curNum", 0},
                                   {"icon", ""}}}}},
                               "");
    tap(p->getItems()[2]->layout(), "btn/btn");
    ASSERT_EQ(p->getRegionId(), M::MallRegion::YUNBAO);
    MallGoodsItem* row = rowOf(cells(static_cast<BaseView*>(p->getShowLayer())->layout()), "1002");
    ASSERT_NE(row, nullptr);
    // Half of 6; the row shows the reduced cost as struck.
    EXPECT_EQ(price(row->layout(), "one/price"), "3");
    EXPECT_TRUE(struck(row->layout(), "one/price"));
    // The discount ends 5 seconds after now, so 6 pass its end. Nothing is pushed meanwhile: the
    // row has to drop the discount by itself.
    advance(6);
    EXPECT_EQ(price(row->layout(), "one/price"), "6");
    EXPECT_FALSE(struck(row->layout(), "one/price"));
}

TEST_F(MallPanelTest, AGridOfManyGoodsShowsTheRowsInViewAsItScrolls) {
    // The demo goods are extended, not replaced, so 1001 and 1003 still head the gold region.
    Json goods = worldFile("mall.json")["mall"]["goods"];
    // Adds 1200 to 1215 with region sort ids from 10 up and costs from 1 to 16. The last one, i =
    // 15, costs 16, which is checked after scrolling.
    for (int i = 0; i < 16; ++i) {
        goods.push_back({{"mallId", 1200 + i},
                         {"goodsName", "金币x" + std::to_string(100 * (i + 1))},
                         {"sortId", 100 + i},
                         {"region", {{{"regionId", 2}, {"sortId", 10 + i}}}},
                         {"gainItem", {{{"itemId", 0}, {"num", 100 * (i + 1)}}}},
                         {"costItem", {{{"itemId", 108}, {"num", i + 1}}}},
                         {"detailType", 1}});
    }
    begin(200, {{"goods", goods}});
    auto* p = openAt<MallPanel>(M::MallRegion::GOLD);
    ASSERT_NE(p, nullptr);
    auto* list = dynamic_cast<eng::ListView*>(at(static_cast<BaseView*>(p->getShowLayer())->layout(), "list"));
    ASSERT_NE(list, nullptr);
    const std::vector<eng::Node*> rows = list->getItems();
    // The two gold goods of the demo plus the sixteen added ones. Each has its cell in the list
    // from the start, in view or not.
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_TRUE(rows.front()->isVisible());
    EXPECT_FALSE(rows.back()->isVisible()) << "the fifth row lies below the view";
    MallGoodsItem* last = rowOf(rows, "1215");
    ASSERT_EQ(last, rows.back());
    EXPECT_TRUE(static_cast<MallGoodsItem*>(rows.front())->isBuilt());
    EXPECT_FALSE(last->isBuilt()) << "a cell below the view is built once shown";
    // An unbuilt cell has no layout at all, so code that walks the rows must check isBuilt()
    // before reading one.
    EXPECT_EQ(last->layout(), nullptr);
    // A goods changed while its cell waits shows as it is when the cell comes into view.
    Json renamed = mall().getMallData(1215)->serverData();
    renamed["goodsName"] = "金币特惠";
    pushGoods(renamed);
    list->jumpToPercentVertical(100);
    // Lets a frame pass after the jump, so that the cells coming into view can be shown and built.
    advance(0.1);
    EXPECT_TRUE(rows.back()->isVisible());
    EXPECT_FALSE(rows.front()->isVisible());
    ASSERT_TRUE(last->isBuilt());
    // The update arrived while the cell had no layout to redraw, so building it has to read the
    // goods as they are now and not as they were when the grid was filled.
    EXPECT_EQ(text(last->layout(), "name"), "金币特惠");
    EXPECT_EQ(price(last->layout(), "one/price"), "16");
    shoot("mall_grid_scrolled");
    tap(last->layout(), "back");
    EXPECT_NE(panel("MallSmlDetailPanel"), nullptr) << "a cell built late takes taps";
}

TEST_F(MallPanelTest, AMallWithoutTabsOpensEmpty) {
    begin();
    // This first opening loads the mall, so the regions cleared below are not filled in by a later
    // load.
    ASSERT_NE(openAt<MallPanel>(M::MallRegion::GOLD), nullptr);
    PanelManager::getInstance().closePanel("MallPanel", true, true);
    ASSERT_TRUE(gone("MallPanel"));
    // Clears the controller's own list in place. The first panel is gone by then, and the next one
    // finds no region to make a tab of.
    mall().ShowRegion().clear();
    // The panel is created directly, without naming a region to show.
    PanelManager::getInstance().createPanel(M::MALL_PANEL, {}, true, false, 1);
    auto* p = panel<MallPanel>("MallPanel");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->getItems().empty());
    EXPECT_EQ(p->getShowLayer(), nullptr);
    // Asking for a region when there are no tabs must find nothing and leave the layer null.
    p->updateRegion(M::MallRegion::GOLD);
    EXPECT_EQ(p->getShowLayer(), nullptr);
}

TEST_F(MallPanelTest, TheStoresReviewShowsVbAndGoldOnly) {
    begin();
    // Set before the panel opens, because the currency bar is read as it was first built.
    PlatformManager::getInstance().setReview(true);
    auto* p = openAt<MallPanel>(M::MallRegion::GOLD);
    ASSERT_NE(p, nullptr);
    // Of the usual 0, 12291 and 108, the middle one drops out, and 108 keeps its plus button.
    EXPECT_EQ(bar(p).first, (std::vector<int>{0, 108}));
    EXPECT_EQ(bar(p).second, std::vector<int>{108});
}

TEST_F(MallPanelTest, CountsAndNamesAreShortened) {
    // Decimals are cut after the second, not rounded: 12291 is 1.2291万 and reads 1.22, where
    // rounding would give 1.23. A whole number shows no decimals, and 9999 stays below the unit.
    for (const auto& [count, shown] :
         std::vector<std::pair<double, std::string>>{{12291, "1.22万"}, {20000, "2万"}, {9999, "9999"}}) {
        EXPECT_EQ(StringUtil::formatNum(count), shown) << count;
    }
    begin();
    // Opened on another region, so the gold and the recommend cells are built after the names have
    // changed.
    auto* p = openAt<MallPanel>(M::MallRegion::YUNBAO);
    ASSERT_NE(p, nullptr);
    for (const int id : {1001, 1003}) {
        Json renamed = mall().getMallData(id)->serverData();
        // Nine characters, one more than the grid's eight and two more than the recommend view's
        // seven. The cut counts characters and not bytes, as each of these takes three bytes in
        // UTF-8.
        renamed["goodsName"] = "一二三四五六七八九";
        pushGoods(renamed);
    }
    tap(p->getItems()[1]->layout(), "btn/btn");
    EXPECT_EQ(text(rowOf(cells(static_cast<BaseView*>(p->getShowLayer())->layout()), "1003")->layout(), "name"),
              "一二三四五六七八...");
    tap(p->getItems()[0]->layout(), "btn/btn");
    eng::Node* hot = at(static_cast<BaseView*>(p->getShowLayer())->layout(), "hotNode");
    EXPECT_EQ(text(rowOf(cells(hot), "1001")->layout(), "name"), "一二三四五六七...");
}

}  // namespace
