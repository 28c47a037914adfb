// The mall's table-cloth region and its full-screen preview against the peer's demo mall: the
// table-type tabs, the cards with their prices and owned state, the preview's strip, arrows,
// buy buttons and background. Pictures go to test-artifacts/mall.
#include "MallScreensBed.h"
#include "common/config/AttiredEnums.h"
#include "common/controller/MiniGameController.h"
#include "lobby/views/panel/mall/MallAttiredDetailPanel.h"
#include "lobby/views/panel/mall/MallDeskDetailItem.h"
#include "lobby/views/panel/mall/MallDeskDetailPanel.h"
#include "lobby/views/panel/mall/MallDeskRegion.h"
#include "lobby/views/panel/mall/MallDeskRegionBtn.h"
#include "lobby/views/panel/mall/MallDeskRegionItem.h"
#include "lobby/views/panel/mall/MallPanel.h"

namespace {

using M = MallController;
// The last test writes this same id into the goods it adds, so that cloth lands in the very region
// region() opens.
constexpr int kDeskRegion = 9;

// The helpers build on one another: region() opens the panel, cardOf() finds a card in its list
// and preview() taps that card. They hand out raw pointers and delete nothing.
class MallDeskTest : public MallScreensBed {
protected:
    // Gives null both when the panel did not open and when the layer shown is another kind of
    // view; the dynamic_cast sees to the second. Callers assert on the result before using it.
    MallDeskRegion* region() {
        auto* p = openAt<MallPanel>(kDeskRegion);
        return p ? dynamic_cast<MallDeskRegion*>(p->getShowLayer()) : nullptr;
    }
    // The static_casts check nothing, so this holds only while the node "list" is a ListView with
    // desk cards alone in it. The order is that of the list.
    static std::vector<MallDeskRegionItem*> cards(MallDeskRegion* r) {
        std::vector<MallDeskRegionItem*> out;
        for (eng::Node* n : static_cast<eng::ListView*>(at(r->layout(), "list"))->getItems())
            out.push_back(static_cast<MallDeskRegionItem*>(n));
        return out;
    }
    // Scans the cards in list order and returns the first with that goods id, or null if there is
    // none. A card without data is skipped rather than read.
    static MallDeskRegionItem* cardOf(MallDeskRegion* r, int64_t mallId) {
        for (MallDeskRegionItem* card : cards(r))
            if (card->getData() && card->getData()->getMallId() == mallId) return card;
        return nullptr;
    }
    // A missing card is reported with its id and gives null. EXPECT is used because gtest's ASSERT
    // macros cannot stand in a function that returns a value, so the caller's own ASSERT_NE has to
    // end the test.
    MallDeskDetailPanel* preview(MallDeskRegion* r, int64_t mallId) {
        MallDeskRegionItem* card = cardOf(r, mallId);
        EXPECT_NE(card, nullptr) << mallId;
        if (!card) return nullptr;
        tap(card->layout(), "btnShow");
        return panel<MallDeskDetailPanel>("MallDeskDetailPanel");
    }
    // One character for each arrow, previous then next, with "-" for a hidden one. In a strip of
    // two the first entry reads "->" and the last "<-"; a strip of one reads "--".
    static std::string arrows(MallDeskDetailPanel* d) {
        return std::string(shown(d->layout(), "ui/btnPre") ? "<" : "-") +
               (shown(d->layout(), "ui/btnNext") ? ">" : "-");
    }
};

TEST_F(MallDeskTest, OnlyActiveTableTypesGetATabAndTheSharedOneAlways) {
    using CMNEnums::AttiredTableTab;
    const std::vector<AttiredTableTab> open = {{0, "通用"}, {1, "字牌"}, {2, "扑克"}, {3, "麻将"}};
    // Compares type numbers alone, in the order shownTypes returns them, so the labels play no
    // part.
    auto types = [&](const Json& tags) {
        std::vector<int> out;
        for (const AttiredTableTab& entry : MallDeskRegion::shownTypes(open, tags)) out.push_back(entry.type);
        return out;
    };
    // Type 0 is in every result: tags 1 and 3 give {0, 1, 3}, with the untagged 2 dropped, and an
    // empty object still gives {0}.
    EXPECT_EQ(types({{"0", 1}, {"1", 1}}), (std::vector<int>{0, 1}));
    EXPECT_EQ(types({{"1", 1}, {"3", 1}}), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(types(Json::object()), std::vector<int>{0});

    begin();
    MallDeskRegion* r = region();
    ASSERT_NE(r, nullptr);
    // The expected tabs are computed from the running configuration instead of written out, so the
    // check holds for whichever games are active.
    std::vector<int> shown;
    for (MallDeskRegionBtn* tab : r->getBtnList()) shown.push_back(tab->getData().type);
    std::vector<int> active;
    for (const AttiredTableTab& entry : MallDeskRegion::shownTypes(
             CMNEnums::AttiredTableTypeOpen, MiniGameController::getInstance().getActiveAttiredTagsMap()))
        active.push_back(entry.type);
    EXPECT_EQ(shown, active) << "the edition's games";
    // The view starts on type 1, not on the shared type 0, although that one is always among the
    // tabs.
    EXPECT_EQ(r->getShowType(), 1);
    // Every tab shows its own cloths, whatever its place.
    for (MallDeskRegionBtn* tab : r->getBtnList()) {
        // Switching goes by the tab's position while the cloths are matched by its type. The two
        // part as soon as a type is left out: in {0, 1, 3} type 3 stands third. The cards are read
        // again after each switch.
        r->updateShowBtn(tab->getPosition());
        for (MallDeskRegionItem* card : cards(r))
            EXPECT_EQ(card->getData()->getAttiredTableType(), tab->getData().type);
    }
}

class MallDeskScreens : public MallDeskTest, public testing::WithParamInterface<int> {
protected:
    // Runs before the test body, so the screen has its size by the time begin() and the panels
    // come. The width is the parameter and the height stays 750.
    void SetUp() override { useScreen(GetParam(), 750); }
};

TEST_P(MallDeskScreens, CardsPriceTheirClothsAndThePreviewStepsThroughThem) {
    begin();
    MallDeskRegion* r = region();
    ASSERT_NE(r, nullptr);
    // The starting tab holds two cloths: 1005 with one cost and 1006 with two, which is what lets
    // the preview change its buy buttons below.
    ASSERT_EQ(cards(r).size(), 2u);
    MallDeskRegionItem* one = cardOf(r, 1005);
    MallDeskRegionItem* two = cardOf(r, 1006);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(price(one->layout(), "one/price"), "20");
    EXPECT_EQ(text(one->layout(), "time"), "永久");
    EXPECT_EQ(text(two->layout(), "time"), "7天");
    // Plate 1 must stand 135 left of a shared centre and plate 2 as far to its right, so both
    // sides of the comparison give that centre.
    EXPECT_EQ(at(two->layout(), "two/price_1")->getPositionX() + 135,
              at(two->layout(), "two/price_2")->getPositionX() - 135);
    EXPECT_EQ(price(two->layout(), "two/price_2"), "3");
    shoot("desk_region");

    MallDeskDetailPanel* d = preview(r, 1005);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getTotalCount(), 2);
    EXPECT_EQ(d->getSelectIndex(), 0);
    EXPECT_EQ(arrows(d), "->") << "the first entry: only next";
    EXPECT_TRUE(d->getItems()[0]->isSelected());
    EXPECT_EQ(price(d->layout(), "ui/shop/one/btn_buy/price"), "20");
    EXPECT_EQ(text(d->layout(), "ui/des"), "永久桌布");
    // The counter tells a rebuilt background from a kept one, which a picture could not: 1 on
    // opening, 2 after the step to another cloth, and still 2 after the refresh.
    EXPECT_EQ(d->getBgBuilds(), 1);
    shoot("desk_preview");

    tap(d->layout(), "ui/btnNext");
    EXPECT_EQ(d->getSelectIndex(), 1);
    EXPECT_EQ(arrows(d), "<-") << "the last entry: only previous";
    EXPECT_FALSE(shown(d->layout(), "ui/shop/one"));
    EXPECT_TRUE(shown(d->layout(), "ui/shop/two")) << "the buttons of the goods reached";
    EXPECT_EQ(d->getBgBuilds(), 2);
    // A refresh of the cloth shown keeps its background.
    EventUtils::dispatchEvent(std::string(LobbyEventConfig::MALL_GOODS_UPDATE) + "1006");
    EXPECT_EQ(d->getBgBuilds(), 2);
    // Tapping the selected entry changes nothing; the other one selects it.
    tap(d->getItems()[1]);
    EXPECT_EQ(d->getSelectIndex(), 1);
    // The preview was opened for 1005 and has since stepped to 1006. The id in the panel this
    // opens shows that the button follows the selection, not the goods first asked for.
    tap(d->layout(), "ui/shop/two/btn_2");
    auto* attire = panel<MallAttiredDetailPanel>("MallAttiredDetailPanel");
    ASSERT_NE(attire, nullptr);
    EXPECT_EQ(attire->getMallIdText(), "1006") << "the goods shown at the tap";
    attire->destroy(true, true);
    ASSERT_TRUE(gone("MallAttiredDetailPanel"));

    // Full screen leaves only the cloth; a tap brings the controls back.
    tap(d->layout(), "ui/topRight");
    EXPECT_FALSE(d->layout()->getChildByName("ui")->isVisible());
    // With the controls hidden there is no button to aim at, so the tap goes to the middle of the
    // design area.
    hd_->tap({director().getDesignSize().width / 2, director().getDesignSize().height / 2});
    advance(0.1);
    EXPECT_TRUE(d->layout()->getChildByName("ui")->isVisible());
    // The full-screen flag stays true after the controls return, so it cannot be used to tell
    // whether "ui" is visible.
    EXPECT_TRUE(d->isFullScreen());
}

INSTANTIATE_TEST_SUITE_P(Widths, MallDeskScreens, testing::Values(1334, 1624));

TEST_F(MallDeskTest, AClothOwnedForEverShowsTheBadgeAndOnlyItsPreview) {
    begin();
    MallDeskRegion* r = region();
    ASSERT_NE(r, nullptr);
    // Changing one field in the goods' own record keeps the rest as it was, so only the ownership
    // can account for what the card shows next.
    Json owned = mall().getMallData(1005)->serverData();
    owned["isAttiredForever"] = true;
    pushGoods(owned);
    // Looked up after the push, so the test does not depend on whether the update redraws the card
    // or replaces it.
    MallDeskRegionItem* card = cardOf(r, 1005);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(shown(card->layout(), "owner"));
    EXPECT_FALSE(shown(card->layout(), "one"));
    EXPECT_FALSE(shown(card->layout(), "two"));
    tap(card->layout(), "bg");
    EXPECT_EQ(PanelManager::getInstance().getPanel("MallAttiredDetailPanel"), nullptr) << "the card takes no taps";
    // The preview button keeps working on an owned card, although the card's background no longer
    // reacts.
    MallDeskDetailPanel* d = preview(r, 1005);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(shown(d->layout(), "ui/shop/owner"));
    EXPECT_FALSE(shown(d->layout(), "ui/shop/one"));
    EXPECT_FALSE(shown(d->layout(), "ui/shop/two"));
    // The strip marks what the player's own record holds for ever (the classic cloth, id 1).
    EXPECT_TRUE(shown(d->getItems()[0]->layout(), "owner"));
    EXPECT_FALSE(shown(d->getItems()[1]->layout(), "owner")) << "the bamboo cloth is held for a time only";
}

TEST_F(MallDeskTest, AStripOfOneClothShowsNoArrows) {
    begin();
    ASSERT_NE(region(), nullptr);
    // 1008 is of table type 3 while the region starts on type 1 and shows that type's cards only,
    // so the preview is opened through the controller and not from a card.
    mall().openMallDeskDetailPanel(*mall().getMallData(1008));
    MallDeskDetailPanel* d = panel<MallDeskDetailPanel>("MallDeskDetailPanel");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getTableType(), 3);
    EXPECT_EQ(d->getTotalCount(), 1);
    EXPECT_EQ(arrows(d), "--");
    EXPECT_EQ(price(d->layout(), "ui/shop/one/btn_buy/price"), "25");
    // The arrows are hidden here, so the steps are called directly. With one entry neither
    // direction may leave index 0.
    d->preBg();
    d->nextBg();
    EXPECT_EQ(d->getSelectIndex(), 0);
}

}  // namespace

namespace {

TEST_F(MallDeskTest, AClothWithoutGainOrPictureShowsAnEmptyTermAndAPreview) {
    Json goods = worldFile("mall.json")["mall"]["goods"];
    // This goods has no gainItem at all and an empty icon. Its table type 1 puts it on the
    // starting tab, where preview() can find its card.
    goods.push_back({{"mallId", 1109},
                     {"goodsName", "无名桌布"},
                     {"icon", ""},
                     {"sortId", 99},
                     {"region", {{{"regionId", kDeskRegion}, {"sortId", 9}}}},
                     {"costItem", {{{"itemId", 108}, {"num", 5}}}},
                     {"detailType", 4},
                     {"attiredType", 3},
                     {"attiredTableType", 1}});
    begin(200, {{"goods", goods}});
    MallDeskRegion* r = region();
    ASSERT_NE(r, nullptr);
    MallDeskRegionItem* card = cardOf(r, 1109);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(text(card->layout(), "time"), "");
    MallDeskDetailPanel* d = preview(r, 1109);
    ASSERT_NE(d, nullptr);
    // It joins 1005 and 1006 in the strip as the third entry, hence index 2.
    EXPECT_EQ(d->getSelectIndex(), 2);
    EXPECT_EQ(text(d->getItems()[2]->layout(), "time"), "");
    EXPECT_EQ(price(d->layout(), "ui/shop/one/btn_buy/price"), "5");
}

}  // namespace
