// The merge screens against the peer: the recipe rows, the amount the merge dialog accepts
// and sends, the largest amount the held items allow, the cost tiles' colours and names,
// and the result dialogs' centred columns.
#include "core/component/AsynListView.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/BagScreensBed.h"
#include "lobby/views/panel/bag/MergeCostItem.h"
#include "lobby/views/panel/bag/MergeItemPanel.h"
#include "lobby/views/panel/bag/MergeListItem.h"
#include "lobby/views/panel/bag/MergeResultItem.h"

namespace {

// Walks from the detail of item 300 to its recipe list and on to the merge dialog, then checks the
// amount, the cost tiles and the result dialogs. Every recipe is addressed by its row in the list,
// counted from 0, and the peer's scenario fixes what each row costs. openRecipes() has to run
// before openRecipe(), which taps a row of the list it is given. The expected numbers rest on 10
// held of item 300 and 4 held of item 302.
class MergeScreensTest : public BagScreensBed {
protected:
    // Opens the detail of 300 (its recipes fetched on the way), then its recipe list.
    BasePanel* openRecipes() {
        store().openItemDetail(store().getItemData(300));
        BasePanel* detail = opened("ItemDetailPanel");
        tap(at(detail, "btn_merge"));
        return opened("MergeListPanel");
    }
    // A missing row is reported and gives null, so the tap never touches it. The dialog comes back
    // through a cast and is null if it did not open.
    MergeItemPanel* openRecipe(BasePanel* recipes, size_t index) {
        auto* list = dynamic_cast<eng::ListView*>(at(recipes, "list"));
        auto* row = list ? dynamic_cast<MergeListItem*>(list->getItem(index)) : nullptr;
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        tap(row->layout()->getChildByName("back"));
        return dynamic_cast<MergeItemPanel*>(opened("MergeItemPanel"));
    }
    // Waits until the dialog is gone, because the next openRecipe() looks for a panel of the same
    // name.
    void closeRecipe() {
        PanelManager::getInstance().closePanel("MergeItemPanel", true, true);
        ASSERT_TRUE(closed("MergeItemPanel"));
    }
    // Writes each run of the number label as its text and the red part of its colour. A tile with
    // too little held reads "[10 255][/12 152]", two runs in two colours.
    static std::string runs(const MergeCostItem& tile) {
        std::string out;
        for (const Json& run : tile.getNumberRuns()) {
            out += "[" + run["str"].get<std::string>() + " " + std::to_string(run["color"]["r"].get<int>()) + "]";
        }
        return out;
    }
    // The x positions in data order. getItemByDataIndex() counts from 1 here, and entries without
    // a node are left out.
    static std::vector<float> columns(BasePanel* result) {
        std::vector<float> xs;
        auto* list = dynamic_cast<AsynListView*>(at(result, "list/listView"));
        if (!list) return xs;
        for (int i = 1; i <= static_cast<int>(list->getData().size()); ++i) {
            if (eng::Node* item = list->getItemByDataIndex(i)) xs.push_back(item->getPosition().x);
        }
        return xs;
    }
};

TEST_F(MergeScreensTest, TheLargestAmountIsBoundOnlyByCostsOfAPositiveAmount) {
    start();
    BasePanel* recipes = openRecipes();
    ASSERT_NE(recipes, nullptr);
    auto* list = dynamic_cast<eng::ListView*>(at(recipes, "list"));
    ASSERT_EQ(list->getItems().size(), 4u);
    const auto* third = dynamic_cast<MergeListItem*>(list->getItem(2));
    EXPECT_FALSE(third->layout()->getChildByName("enough")->isVisible()) << "304 is not held";
    EXPECT_TRUE(third->layout()->getChildByName("lack")->isVisible());
    shoot("merge_list_panel");
    struct Row {
        size_t recipe;
        int64_t most;
        bool enough;
    };
    // 300 held 10, 302 held 4: 3 of 300 gives 3; with 2 of 302 it gives 2; 304 not held gives 1;
    // a cost of 0 of 300 binds nothing, leaving 2 of 302.
    const Row rows[] = {{0, 3, true}, {1, 2, true}, {2, 1, false}, {3, 2, true}};
    // In row 1, 10 / 3 gives 3 and 4 / 2 gives 2, and the smaller one wins. Row 2 still offers 1
    // though a cost is missing, and there the grey button takes the place of the merge button.
    for (const Row& row : rows) {
        MergeItemPanel* dialog = openRecipe(recipes, row.recipe);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getMostAmount(), row.most) << row.recipe;
        tap(at(dialog, "all_button"));
        EXPECT_EQ(dialog->getAmount(), row.most) << row.recipe;
        EXPECT_EQ(at(dialog, "btn")->isVisible(), row.enough) << row.recipe;
        EXPECT_EQ(at(dialog, "btn_grey")->isVisible(), !row.enough) << row.recipe;
        if (row.recipe == 2) {
            EXPECT_TRUE(at(dialog, "cost_list")->isVisible()) << "three costs scroll";
            EXPECT_FALSE(at(dialog, "one_item")->isVisible());
        }
        closeRecipe();
    }
}

TEST_F(MergeScreensTest, TypedAmountsAreWholeAndTheCostTilesShowWhatIsShort) {
    start();
    MergeItemPanel* dialog = openRecipe(openRecipes(), 1);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getCostItems().size(), 2u);
    EXPECT_TRUE(at(dialog, "double_item")->isVisible());
    // The reference is kept across all the typing below, so the tiles have to be updated in place
    // and not built anew when the amount changes.
    const MergeCostItem& ore = *dialog->getCostItems()[0];
    EXPECT_EQ(runs(ore), "[10/3 152]");
    struct Row {
        const char* typed;
        int64_t amount;
    };
    // "0", "ab" and "" leave the 2 that "2.7" set. "4" is taken although the held items allow 2:
    // typing is not capped as in the recycle box, and the dialog shows the shortage instead.
    const Row rows[] = {{"2.7", 2}, {"0", 2}, {"ab", 2}, {"", 2}, {"4", 4}, {"1", 1}};
    for (const Row& row : rows) {
        type(at(dialog, "edit_number"), row.typed);
        EXPECT_EQ(dialog->getAmount(), row.amount) << row.typed;
        EXPECT_EQ(dynamic_cast<eng::EditBox*>(at(dialog, "edit_number"))->getText(), std::to_string(row.amount));
        if (row.amount == 4) {
            // 10 held, 12 needed: the held part in orange-red; 4 charcoal held, 8 needed.
            EXPECT_EQ(runs(ore), "[10 255][/12 152]");
            EXPECT_TRUE(at(dialog, "btn_grey")->isVisible());
        }
    }
    EXPECT_EQ(runs(ore), "[10/3 152]") << "back within what is held";
    // The gain of eight characters takes two lines and a taller tile.
    ASSERT_EQ(dialog->getGainItems().size(), 2u);
    const MergeCostItem& key = *dialog->getGainItems()[1];
    // Seven characters stay on the first line and the eighth goes to the second, which makes the
    // tile 27 taller than its neighbour.
    EXPECT_EQ(text(key.layout()->getChildByName("prop_name")), "金色传说宝箱钥\n匙");
    EXPECT_EQ(key.getContentSize().height, dialog->getGainItems()[0]->getContentSize().height + 27);
    shoot("merge_item_panel");

    // A tap while the box still holds unchecked text sends the last accepted amount.
    auto* box = dynamic_cast<eng::EditBox*>(at(dialog, "edit_number"));
    // Done by hand because type() closes the keyboard. Here the box must still be in editing, with
    // "0" in it, when the button is tapped.
    box->openKeyboard();
    box->setText("");
    box->insertText("0");
    tap(at(dialog, "btn"));  // the first tap only ends the editing
    EXPECT_EQ(dialog->getAmount(), 1);
    tap(at(dialog, "btn"));
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("item.itemSynthetize").size() == 1; }));
    // The refused "0" never reaches the peer; the 1 accepted last is sent.
    EXPECT_EQ(bodyOf(receivedOn("item.itemSynthetize")[0])["num"], 1);
}

TEST_F(MergeScreensTest, ResultDialogsCentreTheirColumnsAndLeaveTheBagBehind) {
    start();
    store().openBagPanel();
    opened("BagPanel");
    BasePanel* recipes = openRecipes();
    MergeItemPanel* dialog = openRecipe(recipes, 0);
    tap(at(dialog, "btn"));
    BasePanel* success = opened("MergeSuccessPanel");
    ASSERT_NE(success, nullptr);
    // The success takes the recipe list away, which is why the list is opened again before the
    // second merge. The bag below stays open.
    EXPECT_EQ(PanelManager::getInstance().getPanel("MergeListPanel"), nullptr);
    EXPECT_NE(PanelManager::getInstance().getPanel("BagPanel"), nullptr);
    // Three columns 200 apart around 450.
    EXPECT_EQ(columns(success), (std::vector<float>{250, 450, 650}));
    shoot("merge_success_panel");
    tap(at(success, "btn_ok"));
    ASSERT_TRUE(closed("MergeSuccessPanel"));

    dialog = openRecipe(openRecipes(), 1);
    tap(at(dialog, "btn"));
    BasePanel* fail = opened("MergeFailPanel");
    ASSERT_NE(fail, nullptr);
    // Four columns fill a row around the same middle, 450. The fifth entry starts the next row at
    // the first column's 150 and is not centred by itself.
    EXPECT_EQ(columns(fail), (std::vector<float>{150, 350, 550, 750, 150}));
    shoot("merge_fail_panel");
}

}  // namespace
