/*
 * Drives the reward dialog from a list of rewards to the tap that closes it. The fixture fills the
 * item and attire controllers and answers the request for the user's attires, because the pages
 * depend on an item's kind and on whether an attire is time-limited. Tests open the dialog through
 * DisplayUtils, tap its buttons and read the shown ids, the visible button row and the cell
 * positions. Each time-limited attire comes first on a page of its own when there are several
 * rewards; the last page shows them all.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "common/controller/ItemStreamBed.h"
#include "common/model/ItemData.h"
#include "common/views/DisplayUtils.h"
#include "common/views/panel/getReward/CommonGetRewardPanel.h"
#include "common/views/panel/getReward/CommonRewardItem.h"
#include "core/manager/PanelManager.h"
#include "engine/ui/ScrollView.h"
#include "support/engine/ScreenPictures.h"

namespace {

// Kinds: 51 a time-limited attire (attire 1002), 52 another (attire 1001), 53 an attire owned
// for good (cloth 1), 10 an ordinary item, 19 a currency.
const Json kConfigs = {
    {{"itemId", 51}, {"name", "头像7天"}, {"kind", "attired"}, {"extra", "attiredId=1002&days=7"}},
    {{"itemId", 52}, {"name", "头像3天"}, {"kind", "attired"}, {"extra", "attiredId=1001&days=3"}},
    {{"itemId", 53}, {"name", "桌布"}, {"kind", "attired"}, {"extra", "attiredId=1&isForever=1"}},
    {{"itemId", 10}, {"name", "道具"}, {"kind", "item"}},
    {{"itemId", 19}, {"name", "金币"}, {"kind", "currency"}},
};

Json amount(int itemId, int num = 1) {
    return {{"itemId", itemId}, {"num", num}};
}

class CommonGetRewardPanelTest : public ::testing::Test, public ItemStreamBed {
protected:
    // The frame width is a parameter so that the same set-up serves the narrow and the wide
    // screen.
    explicit CommonGetRewardPanelTest(int frameWidth = 1334) : ItemStreamBed(frameWidth) {
        // Items lead to attires through the attiredId in their extra text, so the attires 1, 1001
        // and 1002 named there have to appear in the attire configuration as well.
        ItemController::getInstance().processItemConfig({{"itemConfList", kConfigs}}, "");
        AttiredController::getInstance().processAttriedConfigData(
            {{"attiredConfigList",
              {{{"attiredId", 1}, {"type", 3}, {"tableType", 1}},
               {{"attiredId", 201}, {"type", 3}, {"tableType", 2}},
               {{"attiredId", 301}, {"type", 3}, {"tableType", 3}},
               {{"attiredId", 1001}},
               {{"attiredId", 1002}}}}});
        // Every table type wears a cloth, so the login asks for no default.
        Json cloths = Json::array();
        // The ids 1, 201 and 301 belong to the table types 1, 2 and 3, one worn cloth for each.
        for (int id : {1, 201, 301}) cloths.push_back({{"attiredId", id}, {"isUsed", 1}, {"isForever", 1}});
        reply("item.getUserAttired", {{"tableList", cloths}});
    }
    // The dialog is not ready when the opening call returns. Frames run until the panel is
    // registered, has its layout and is running, and 0.5 s more pass before anything is tapped or
    // measured. The result is null if it never came, hence the asserts in the tests.
    CommonGetRewardPanel* open(const Json& rewards) {
        DisplayUtils::openGetRewardPanel(rewards);
        headless.pumpUntil([this] { return panel() && panel()->layout() && panel()->isRunning(); }, 0.f);
        headless.advance(0.5);
        return panel();
    }
    // Looked up afresh on every call, since the panel goes away when closed; null then tells a
    // test that it has closed. The helpers below use the result directly and need an open dialog.
    CommonGetRewardPanel* panel() {
        return dynamic_cast<CommonGetRewardPanel*>(PanelManager::getInstance().getPanel("CommonGetRewardPanel"));
    }
    eng::Node* row(const char* name) { return panel()->layout()->getChildByName(name); }
    // The row named three_buttons is the one holding btn_use beside btn_ok. Both rows are checked,
    // so a page showing both or neither fits neither helper.
    bool twoButtons() { return row("three_buttons")->isVisible() && !row("one_button")->isVisible(); }
    bool oneButton() { return row("one_button")->isVisible() && !row("three_buttons")->isVisible(); }
    std::vector<int> shownIds() {
        std::vector<int> ids;
        for (const Json& a : panel()->getShownAmounts()) ids.push_back(a["itemId"].get<int>());
        return ids;
    }
    std::vector<float> cellXs() {
        std::vector<float> xs;
        auto* list = dynamic_cast<eng::ScrollView*>(row("list")->getChildByName("listView"));
        for (const auto& cell : list->getInnerContainer().getChildren()) xs.push_back(cell->getPositionX());
        return xs;
    }
    // Taps the screen at the button's centre instead of calling the panel, then runs two frames
    // for the page to follow.
    void press(const char* rowName, const char* button) {
        headless.tap(eng::test::HeadlessDirector::centreOf(*row(rowName)->getChildByName(button)));
        headless.stepFrames(2);
    }
};

// A lone reward decides the buttons itself: attire 53 brings the row with btn_use, the ordinary
// item 10 the one-button row.
TEST_F(CommonGetRewardPanelTest, ASingleRewardIsOnePage) {
    ASSERT_NE(open(Json::array({amount(53)})), nullptr);
    EXPECT_TRUE(twoButtons()) << "an attire owned for good still offers wearing";
    auto* list = dynamic_cast<eng::ScrollView*>(row("list")->getChildByName("listView"));
    auto* cell = dynamic_cast<CommonRewardItem*>(list->getInnerContainer().getChildren().front().get());
    ASSERT_NE(cell, nullptr);
    // Item 53 stands for attire 1, which the fixture's reply lists as owned for good, and its cell
    // carries the "had" mark.
    EXPECT_TRUE(cell->layout()->getChildByName("had")->isVisible());
    press("three_buttons", "btn_ok");
    headless.advance(0.5);
    EXPECT_EQ(panel(), nullptr);

    ASSERT_NE(open(Json::array({amount(10, 5)})), nullptr);
    EXPECT_TRUE(oneButton());
}

// The test that shoots the dialog's pages does so on the narrow and on the wide screen.
class RewardPanelAtWidth : public CommonGetRewardPanelTest, public ::testing::WithParamInterface<int> {
protected:
    // gtest sets the parameter before it builds the fixture, so the base constructor can already
    // use it.
    RewardPanelAtWidth() : CommonGetRewardPanelTest(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(NarrowAndWide, RewardPanelAtWidth, ::testing::Values(1334, 1624));

TEST_P(RewardPanelAtWidth, TimeLimitedAttiresGetTheirOwnPagesFirst) {
    // Given in the order currency, attire A, attire B: attires come first.
    ASSERT_NE(open(Json::array({amount(19, 100), amount(51), amount(52)})), nullptr);
    // The pages run 51 alone, 52 alone, then 51, 52 and 19 together, with the currency moved from
    // first to last.
    EXPECT_EQ(shownIds(), std::vector<int>{51});
    EXPECT_TRUE(twoButtons());
    EXPECT_TRUE(panel()->isAttiredPage());
    std::filesystem::create_directories("test-artifacts/items");
    shootScreen(headless.director(), "test-artifacts/items", "reward_attire_page");
    // The pointer picks the page, so it may move when a button is tapped but not when the rows are
    // merely rebuilt.
    const size_t pointer = panel()->getPagePointer();
    panel()->refreshCells();
    panel()->refreshCells();
    EXPECT_EQ(panel()->getPagePointer(), pointer) << "building the rows again moves no page";

    press("three_buttons", "btn_use");  // wears A, then moves on
    EXPECT_EQ(last("item.useAttiredItem").body["itemId"], 51);
    // Until the answer arrives the mask is up, and the next tap is meant for the button below it.
    reply("item.useAttiredItem", Json::object());  // the loading mask goes
    EXPECT_EQ(shownIds(), std::vector<int>{52});
    // On an attire page btn_ok moves on without wearing anything.
    press("three_buttons", "btn_ok");
    EXPECT_EQ(shownIds(), (std::vector<int>{51, 52, 19}));
    EXPECT_TRUE(oneButton());
    // The three cells stand 200 apart with the middle one at 450.
    EXPECT_EQ(cellXs(), (std::vector<float>{250, 450, 650})) << "margin 150, centred";
    shootScreen(headless.director(), "test-artifacts/items", "reward_last_page");
    press("one_button", "btn_ok");
    headless.advance(0.5);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(CommonGetRewardPanelTest, WithoutTimedAttiresTheLastPageComesAtOnce) {
    // Equal items are not merged: item 10 comes three times and item 19 twice, and all six amounts
    // keep a cell. Attire 53 brings no wearing button here, unlike when it comes alone.
    ASSERT_NE(open(Json::array({amount(53), amount(10), amount(19), amount(10, 2), amount(19, 3), amount(10, 4)})),
              nullptr);
    EXPECT_EQ(shownIds().size(), 6u);
    EXPECT_TRUE(oneButton());
    const std::vector<float> xs = cellXs();
    EXPECT_EQ(xs.front(), 150) << "margin 50";
    // The fifth cell is back at the x of the first, so a row holds four.
    EXPECT_EQ(xs[4], 150) << "the second row uses the same columns";

    // The first dialog is still open, so this call leaves its six cells standing and gives item 51
    // no page.
    DisplayUtils::openGetRewardPanel(Json::array({amount(51)}));
    headless.stepFrames(3);
    EXPECT_EQ(shownIds().size(), 6u) << "a second display shows nothing new";
}

TEST_F(CommonGetRewardPanelTest, AnEmptyListShowsTheOneButtonRow) {
    ASSERT_NE(open(Json::array()), nullptr);
    EXPECT_TRUE(shownIds().empty());
    EXPECT_TRUE(oneButton());
    press("one_button", "btn_ok");
    headless.advance(0.5);
    EXPECT_EQ(panel(), nullptr);
}

}  // namespace
