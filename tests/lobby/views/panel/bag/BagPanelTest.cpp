// The bag, its instance list and the item detail against the peer: tiles and badges, the
// dialogs each tile leads to, the button packing and the amounts that follow an item push.
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/BagItem.h"
#include "lobby/views/panel/bag/BagPanel.h"
#include "lobby/views/panel/bag/BagScreensBed.h"
#include "lobby/views/panel/bag/ItemDetailPanel.h"

namespace {

// Opens the bag, the instance list and the item detail through the store or by tapping tiles, and
// compares what they show with the store's own data. The tile helpers work on any panel whose
// layout has a "list", so the bag and the instance list share them. Tiles are looked up afresh by
// item id before each use, which lets a check run after a push has changed the amounts. Tests that
// open the same dialog twice close it and wait until it is gone, or the second wait could find the
// first dialog.
class BagPanelTest : public BagScreensBed {
protected:
    BasePanel* openBag() {
        store().openBagPanel();
        return opened("BagPanel");
    }
    // An entry that is no BagItem stays in the result as null, so indexes keep matching the list.
    // A panel without the list gives an empty vector.
    static std::vector<BagItem*> tiles(BasePanel* p) {
        std::vector<BagItem*> out;
        auto* list = dynamic_cast<eng::ListView*>(at(p, "list"));
        if (!list) return out;
        for (eng::Node* item : list->getItems()) out.push_back(dynamic_cast<BagItem*>(item));
        return out;
    }
    // The first tile with this item id, or null. tileNode() uses the tile unchecked, so an id
    // passed on to it must be in the bag.
    static BagItem* tileOf(BasePanel* p, int itemId) {
        for (BagItem* tile : tiles(p)) {
            if (tile && tile->getData() && tile->getData()->getItemId() == itemId) return tile;
        }
        return nullptr;
    }
    // Joins the visible names with single spaces in the order given, not in screen order. With
    // btn_merge hidden, the three buttons give "btn_use btn_recycle".
    static std::string shown(BasePanel* p, std::initializer_list<const char*> names) {
        std::string out;
        for (const char* name : names) {
            if (at(p, name) && at(p, name)->isVisible()) out += std::string(out.empty() ? "" : " ") + name;
        }
        return out;
    }
    static eng::Node* tileNode(BagItem* tile, const char* name) { return tile->layout()->getChildByPath(name); }
};

// The tests that shoot the bag's screens do so on the narrow and on the wide screen.
class BagPanelAtWidth : public BagPanelTest, public ::testing::WithParamInterface<int> {
protected:
    // Runs before the test body, so the screen has its size by the time start() boots the lobby.
    void SetUp() override { useScreen(GetParam(), 750); }
};
INSTANTIATE_TEST_SUITE_P(NarrowAndWide, BagPanelAtWidth, ::testing::Values(1334, 1624));

TEST_P(BagPanelAtWidth, TheBagShowsEachListedItemOnceWithItsBadges) {
    start();
    BasePanel* bag = openBag();
    ASSERT_NE(bag, nullptr);
    const std::vector<ItemData*> listed = store().getItemList();
    ASSERT_EQ(tiles(bag).size(), listed.size());
    // Compares pointers, so a tile must hold the store's own record and stand at the same place as
    // in the store's list.
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(tiles(bag)[i]->getData(), listed[i]) << i;
    EXPECT_FALSE(at(bag, "noItem")->isVisible());
    // 92 is held twice with different ends, 302 twice with the same end: only 92 has the
    // plus badge; both show their totals.
    EXPECT_TRUE(tileNode(tileOf(bag, 92), "add")->isVisible());
    EXPECT_FALSE(tileNode(tileOf(bag, 302), "add")->isVisible());
    // The two records of 92 hold 1 and 2, and the badge shows their sum.
    EXPECT_EQ(text(tileNode(tileOf(bag, 92), "count")), "3");
    EXPECT_EQ(text(tileNode(tileOf(bag, 302), "count")), "4");
    EXPECT_FALSE(tileNode(tileOf(bag, 90), "tips")->isVisible()) << "not a timed item";
    shoot("bag_panel");
}

TEST_F(BagPanelTest, AnEmptyBagShowsItsPictureAndAFullOneScrolls) {
    // An empty array is not null, so start() puts its own item reply ahead of the scenario's.
    start(Json::array());
    BasePanel* bag = openBag();
    EXPECT_TRUE(tiles(bag).empty());
    EXPECT_TRUE(at(bag, "noItem")->isVisible());
    shoot("bag_empty");
    PanelManager::getInstance().closePanel("BagPanel", true, true);
    ASSERT_TRUE(closed("BagPanel"));

    Json thirty = Json::array();
    // Ids 300 to 304 come once with the amounts 1 to 5, and the other 25 records are all of item
    // 90. An amount of 1 for 300 therefore tells that the push has arrived.
    for (int i = 0; i < 30; ++i) {
        thirty.push_back(
            {{"itemId", i < 5 ? 300 + i : 90}, {"num", i + 1}, {"userGoodsId", 9000 + i}, {"expireTime", ""}});
    }
    pushItems(thirty);
    ASSERT_TRUE(pumpUntil([] { return ItemController::getInstance().getItemCount(300) == 1; }));
    bag = openBag();
    // Checked against the store's list and not against 30, because several records of one id can
    // share a tile.
    EXPECT_EQ(tiles(bag).size(), store().getItemList().size());
    EXPECT_FALSE(at(bag, "noItem")->isVisible());
}

TEST_P(BagPanelAtWidth, InstanceTilesOpenTheirOwnDetailAndOnlyBagTilesFollowAPush) {
    start();
    BasePanel* bag = openBag();
    tap(tileNode(tileOf(bag, 302), "back"));
    EXPECT_NE(opened("ItemDetailPanel"), nullptr) << "same ends: the detail at once";
    PanelManager::getInstance().closePanel("ItemDetailPanel", true, true);
    ASSERT_TRUE(closed("ItemDetailPanel"));
    tap(tileNode(tileOf(bag, 92), "back"));
    BasePanel* plus = opened("BagPlusPanel");
    ASSERT_NE(plus, nullptr);
    // The same tile class shows the sum in the bag and the single record's amount here: 3 there, 1
    // and 2 here.
    std::vector<BagItem*> instances = tiles(plus);
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(text(tileNode(instances[0], "count")), "1") << "the primary's own amount";
    EXPECT_EQ(text(tileNode(instances[1], "count")), "2");
    EXPECT_FALSE(tileNode(instances[0], "add")->isVisible());
    shoot("bag_plus_panel");

    tap(tileNode(instances[1], "back"));
    BasePanel* detail = opened("ItemDetailPanel");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(text(at(detail, "txt_count")), "数量：2") << "as its tile shows";
    EXPECT_EQ(shown(detail, {"btn_use", "btn_merge", "btn_recycle"}), "");
    shoot("item_detail_panel");

    // An item change reaches the bag tile and the detail, not the instance tiles.
    pushItems({{{"itemId", 92}, {"num", 1}, {"userGoodsId", 9}, {"obtainTime", "2099-01-01 00:00:00"}},
               {{"itemId", 92}, {"num", 9}, {"userGoodsId", 910}, {"obtainTime", "2098-01-01 00:00:00"}}});
    // The tile sums the pushed records, 1 + 9 = 10, while the open detail goes from 2 to the 9 of
    // its own record.
    ASSERT_TRUE(pumpUntil([&] { return text(tileNode(tileOf(bag, 92), "count")) == "10"; }));
    EXPECT_EQ(text(at(detail, "txt_count")), "数量：9");
}

TEST_F(BagPanelTest, DetailButtonsFollowWhatTheItemAllows) {
    start();
    struct Row {
        int itemId;
        const char* buttons;
        const char* recycleText;
    };
    // 90 is usable and recyclable; 70 is a month card; 12291 does nothing; 60 is a cloth not held for good.
    const Row rows[] = {
        {90, "btn_use btn_recycle", "回收价格：5元宝"},
        {70, "btn_use", "装备有效时间：30天"},
        {12291, "", nullptr},
        {60, "btn_use", nullptr},
    };
    for (const Row& row : rows) {
        store().openItemDetail(store().getItemData(row.itemId));
        BasePanel* detail = opened("ItemDetailPanel");
        ASSERT_NE(detail, nullptr) << row.itemId;
        EXPECT_EQ(shown(detail, {"btn_use", "btn_merge", "btn_recycle"}), row.buttons) << row.itemId;
        // A null text in the row means that the label has to be hidden, not empty.
        EXPECT_EQ(at(detail, "txt_recycle")->isVisible(), row.recycleText != nullptr) << row.itemId;
        if (row.recycleText) EXPECT_EQ(text(at(detail, "txt_recycle")), row.recycleText) << row.itemId;
        if (row.itemId == 70) EXPECT_EQ(text(at(detail, "btn_use/txt")), "装 备");
        if (row.itemId == 90) {
            // btn_merge is hidden for 90, so the recycle button moves up behind btn_use and leaves
            // no gap.
            EXPECT_EQ(at(detail, "btn_recycle")->getPosition(), (eng::Vec2{0, -180})) << "second slot";
        }
        PanelManager::getInstance().closePanel("ItemDetailPanel", true, true);
        ASSERT_TRUE(closed("ItemDetailPanel"));
    }
}

}  // namespace
