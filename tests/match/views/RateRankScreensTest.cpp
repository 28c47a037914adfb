// The rated match's leader boards, award table, award popup and history against the peer's demo
// world, headless on the stepped clock.
#include "common/controller/ItemController.h"
#include "core/component/AsynListView.h"
#include "core/event/EventUtils.h"
#include "engine/ui/ListView.h"
#include "match/controller/RateMatchController.h"
#include "match/views/MatchScreensBed.h"
#include "match/views/panel/rate/RankRewardInfoItem.h"
#include "match/views/panel/rate/RankRewardInfoPanel.h"
#include "match/views/panel/rate/RankShowRewardPanel.h"
#include "match/views/panel/rate/RateRankItem.h"
#include "match/views/panel/rate/RateRankPanel.h"
#include "match/views/panel/rate/RateRankRecordPanel.h"
#include "names/MatchEventConfig.h"

namespace {

namespace M = MatchEventConfig;

// These tests reach the award table and the history through the leader board's own buttons, so
// openBoard comes before either. The peer's demo world supplies the places, awards and past
// results that the expected texts quote. Panels are awaited until they are active, and a short
// advance then lets their rows fill in. The history has a side effect that two tests share:
// looking at it makes the peer push an award, whose popup one test claims and the other puts away.
class RateRankScreensTest : public MatchScreensBed {
protected:
    RateMatchController& rated() { return RateMatchController::getInstance(); }
    // Waits for the panel to be active, not merely to exist, and then gives the rows 0.3 s to
    // appear.
    void openBoard() {
        EventUtils::dispatchEvent(M::MATCH_EVT_ENTER_RATE_RANK, {{"gameId", 1001}});
        ASSERT_TRUE(pumpUntil([] { return panel("RateRankPanel") != nullptr && panel("RateRankPanel")->isActive(); }));
        advance(0.3);
    }
    // Looks the panel up anew on each call, so no pointer to a closed board is kept. It needs the
    // board to be open, since the result is dereferenced at once.
    RateRankPanel& board() { return *dynamic_cast<RateRankPanel*>(panel("RateRankPanel")); }
    static std::string text(const std::string& cls, const std::string& path) { return textOf(nodeOf(cls, path)); }
    // A missing node counts as not shown, so a false result does not tell an absent node from a
    // hidden one.
    static bool shown(const std::string& cls, const std::string& path) {
        eng::Node* n = nodeOf(cls, path);
        return n && n->isVisible();
    }
    // The path goes into the message because the tests tap many nodes through this one line. The
    // fatal check leaves only the helper, not the test.
    void tap(const std::string& cls, const std::string& path) {
        eng::Node* n = nodeOf(cls, path);
        ASSERT_NE(n, nullptr) << path;
        tapNode(n);
    }
};

TEST_F(RateRankScreensTest, TheDayBoardListsItsHundredPlacesWithTheOwnEntryAndBestHand) {
    start();
    openBoard();
    // Type 1 is the day board and type 2 the total board.
    EXPECT_EQ(board().getCurrentType(), 1);
    EXPECT_EQ(board().getCurrentGame(), "phz");
    ASSERT_NE(board().getList(), nullptr);
    // The data holds all the places, whereas the row nodes are fetched singly below. Their data
    // indexes count from 1, so index 4 is the first row after the medals.
    EXPECT_EQ(board().getList()->getData().size(), 100u);
    EXPECT_FALSE(shown("RateRankPanel", "noItems"));
    EXPECT_FALSE(shown("RateRankPanel", "noActive"));
    // The first rows: medals for the first three, the number from the fourth on.
    auto* first = dynamic_cast<RateRankItem*>(board().getList()->getItemByDataIndex(1));
    auto* fourth = dynamic_cast<RateRankItem*>(board().getList()->getItemByDataIndex(4));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(fourth, nullptr);
    EXPECT_NE(first->layout()->getChildByPath("rank/medal"), nullptr);
    EXPECT_TRUE(first->layout()->getChildByName("back1")->isVisible());
    EXPECT_NE(fourth->layout()->getChildByPath("rank/number"), nullptr);
    EXPECT_TRUE(fourth->layout()->getChildByName("back2")->isVisible());
    EXPECT_EQ(text("RateRankPanel", "selfInfo/rank"), "12");
    EXPECT_EQ(text("RateRankPanel", "selfInfo/gameCount"), "8");
    EXPECT_EQ(text("RateRankPanel", "selfInfo/txt_3"), "今日游戏局数：");
    EXPECT_EQ(text("RateRankPanel", "selfInfo/game"), "初级场");
    EXPECT_EQ(text("RateRankPanel", "active_txt"), "活动时间：2026-01-01~2026-01-01");
    EXPECT_FALSE(board().getChildByName("rateBg") == nullptr);
    // The Paohuzi module drew the best hand into the holder it was named by path.
    ASSERT_TRUE(pumpUntil([] {
        eng::Node* c = nodeOf("RateRankPanel", "selfInfo/container");
        return c && !c->getChildren().empty();
    }));
    shoot("rank_day_board");
}

TEST_F(RateRankScreensTest, TheEndedTotalBoardShowsNoPlacesAndAnOwnEntryWithoutPlace) {
    start();
    openBoard();
    tap("RateRankPanel", "rank_2");
    ASSERT_TRUE(
        pumpUntil([this] { return rated().getCurrentBoard() && rated().getCurrentBoard()->getRankType() == 2; }));
    // The wait above is for the controller's board to be of type 2, not just for the tab to
    // change, so the checks below do not read the day board's data.
    advance(0.2);
    EXPECT_EQ(board().getCurrentType(), 2);
    EXPECT_TRUE(board().getList()->getData().empty());
    // Two notices can stand in for an empty list. An ended board shows noActive, and noItems has
    // to stay hidden so that they do not lie over each other.
    EXPECT_TRUE(shown("RateRankPanel", "noActive"));
    EXPECT_FALSE(shown("RateRankPanel", "noItems"));
    // A tab is a pair of nodes, one for the selected state and one for the other; choosing it
    // swaps which of the two is visible.
    EXPECT_TRUE(shown("RateRankPanel", "rank_sel_2"));
    EXPECT_FALSE(shown("RateRankPanel", "rank_2"));
    EXPECT_EQ(text("RateRankPanel", "selfInfo/rank"), "无") << "own place 0";
    EXPECT_EQ(text("RateRankPanel", "selfInfo/txt_4"), "总榜最高得分：");
    EXPECT_EQ(text("RateRankPanel", "active_txt"), "活动时间：未开始") << "a board without an end time is over";
    // Its best hand does not read: nothing drawn, and the board goes on.
    advance(0.3);
    // On the day board the hand is drawn some time after the texts, so an empty holder means
    // something only after the extra wait.
    EXPECT_TRUE(nodeOf("RateRankPanel", "selfInfo/container")->getChildren().empty());
    shoot("rank_total_board");
}

TEST_F(RateRankScreensTest, GameTabsShowOnlyActiveGamesPackedToTheFront) {
    start();
    openBoard();
    // The demo edition runs the Paohuzi game alone: its selected tab shows, no other.
    EXPECT_TRUE(shown("RateRankPanel", "tab_sel_1"));
    // The unselected nodes are checked from 1, because the first tab is selected and shows its
    // other node; the selected ones are checked from 2.
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(shown("RateRankPanel", "tab_" + std::to_string(n))) << n;
    for (int n = 2; n <= 4; ++n) EXPECT_FALSE(shown("RateRankPanel", "tab_sel_" + std::to_string(n))) << n;
    // tabGame answers by tab number whether or not that game is active: tab 2 has its game
    // although it is hidden here.
    EXPECT_EQ(RateRankPanel::tabGame(2), "vxhzmj");
    EXPECT_EQ(RateRankPanel::tabGame(4), "vxzzmj");
}

TEST_F(RateRankScreensTest, AwardTiersTakeTheirLayoutByTheirPlaces) {
    // A tier is special when both bounds are the same place among the first three: {3, 3} gives 3,
    // while {4, 4} and {1, 10} give 0. Ranks that are not a pair of bounds give 0 and no text.
    struct Case {
        Json ranks;
        int special;
        const char* band;
    } cases[] = {{{1, 1}, 1, "第1-1名"},   {{3, 3}, 3, "第3-3名"}, {{4, 4}, 0, "第4-4名"},
                 {{1, 10}, 0, "第1-10名"}, {{2}, 0, ""},           {Json::array({1, 2, 3}), 0, ""}};
    for (const Case& c : cases) {
        // Puts the ranks into a failure's message, since the cases share the same two checks.
        SCOPED_TRACE(c.ranks.dump());
        const Json tier{{"ranks", c.ranks}};
        EXPECT_EQ(RankRewardInfoItem::specialPlace(tier), c.special);
        EXPECT_EQ(RankRewardInfoItem::bandText(tier), c.band);
    }
    start();
    openBoard();
    // From the day board's award button: the day tiers, also after a look at the total tab.
    tap("RateRankPanel", "topRight/btn_reward");
    ASSERT_TRUE(
        pumpUntil([] { return panel("RankRewardInfoPanel") != nullptr && panel("RankRewardInfoPanel")->isActive(); }));
    advance(0.3);
    auto* table = dynamic_cast<RankRewardInfoPanel*>(panel("RankRewardInfoPanel"));
    // Opened from the day board, the table starts on tab 1, the day tiers.
    EXPECT_EQ(table->getCurrentTab(), 1);
    // Fatal, because the fourth tier is taken by index below.
    ASSERT_EQ(table->getList()->getItems().size(), 5u);
    EXPECT_TRUE(shown("RankRewardInfoPanel", "tab_show_1"));
    EXPECT_FALSE(shown("RankRewardInfoPanel", "tab_1"));
    auto* band = dynamic_cast<RankRewardInfoItem*>(table->getList()->getItems()[3]);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(textOf(band->layout()->getChildByName("rank")), "第4-10名");
    // The reward nodes may come later than the row's texts, so the test waits for both of them.
    ASSERT_TRUE(pumpUntil([band] { return band->layout()->getChildByPath("reward")->getChildren().size() == 2; }));
    shoot("rank_award_table");
    tap("RankRewardInfoPanel", "tab_2");
    // No time passes between the tap and this check: the tab changes within the tap itself.
    EXPECT_EQ(table->getCurrentTab(), 2);
}

TEST_F(RateRankScreensTest, ASixAwardPopupIsClaimedIntoTheBagAndTheBackKeyKeepsItQueued) {
    start();
    // The starting balance matters at the end: 1000 coins and the award's 2000 make the 3000
    // awaited after the claim.
    setCoins(1000);
    // The item names the demo world's item service gives.
    ItemController::getInstance().processItemConfig({{"itemConfList",
                                                      {{{"itemId", 0}, {"name", "金币"}},
                                                       {{"itemId", 12291}, {"name", "福卡"}},
                                                       {{"itemId", 108}, {"name", "V币"}},
                                                       {{"itemId", 19}, {"name", "元宝"}},
                                                       {{"itemId", 90}, {"name", "喇叭"}},
                                                       {{"itemId", 92}, {"name", "体验卡"}}}}},
                                                    "");
    openBoard();
    // The demo world pushes an award on the first look at the past places; outside a game it shows.
    tap("RateRankPanel", "topRight/btn_history");
    ASSERT_TRUE(pumpUntil([] { return panel("RateRankRecordPanel") != nullptr; }));
    // The history was opened only to bring the push, so it is closed before the popup is examined.
    panel("RateRankRecordPanel")->destroy(true);
    ASSERT_TRUE(
        pumpUntil([] { return panel("RankShowRewardPanel") != nullptr && panel("RankShowRewardPanel")->isActive(); }));
    advance(0.5);
    auto* popup = dynamic_cast<RankShowRewardPanel*>(panel("RankShowRewardPanel"));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getList()->getData().size(), 6u);
    // Four in the first row, centred; the second row's two under the first two.
    EXPECT_FLOAT_EQ(RankShowRewardPanel::itemX(6, 1), 150);
    // The places lie 200 apart around 450: a row of four stands at 150, 350, 550 and 750, and a
    // row of two begins at 350.
    EXPECT_FLOAT_EQ(RankShowRewardPanel::itemX(6, 4), 750);
    EXPECT_FLOAT_EQ(RankShowRewardPanel::itemX(2, 1), 350);
    eng::Node* fifth = popup->getList()->getItemByDataIndex(5);
    eng::Node* first = popup->getList()->getItemByDataIndex(1);
    ASSERT_NE(fifth, nullptr);
    // Compares the real nodes and not just the formula: the fifth award starts the second row,
    // right under the first.
    EXPECT_FLOAT_EQ(fifth->getPositionX(), first->getPositionX());
    auto* item = dynamic_cast<BaseNode*>(first);
    EXPECT_EQ(textOf(item->layout()->getChildByName("name")), "金币");
    EXPECT_EQ(textOf(item->layout()->getChildByName("count")), "2000");
    EXPECT_NE(item->layout()->getChildByPath("icon/itemIcon"), nullptr);
    shoot("rank_award_popup");
    // The back key closes it unclaimed: the award waits at the front of the queue.
    const std::size_t queued = rated().queuedAwards();
    popup->destroy(true);
    advance(0.2);
    EXPECT_EQ(rated().queuedAwards(), queued + 1);
    // The next look at the rated lobby shows it again; the claim credits the bag and closes it.
    EventUtils::dispatchEvent(M::MATCH_EVT_ENTER_RATE_MATCH, {{"enter", true}, {"gameId", 1001}});
    // This is a new popup; the pointer taken above belongs to the one already destroyed and must
    // not be used from here on.
    ASSERT_TRUE(
        pumpUntil([] { return panel("RankShowRewardPanel") != nullptr && panel("RankShowRewardPanel")->isActive(); }));
    advance(0.3);
    tap("RankShowRewardPanel", "btn_ok");
    ASSERT_TRUE(pumpUntil([] { return panel("RankShowRewardPanel") == nullptr; }));
    // The balance is awaited separately, since the popup may close before the coins are credited.
    // Item 0 is the coins: 1000 + 2000 = 3000.
    ASSERT_TRUE(pumpUntil([] { return ItemController::getInstance().getItemCount(0) == 3000; }));
    // Back to the count from before the first closing: a claimed award is not queued again when
    // its popup closes.
    EXPECT_EQ(rated().queuedAwards(), queued);
}

TEST_F(RateRankScreensTest, TheHistoryListsPastPlaces) {
    start();
    openBoard();
    tap("RateRankPanel", "topRight/btn_history");
    ASSERT_TRUE(
        pumpUntil([] { return panel("RateRankRecordPanel") != nullptr && panel("RateRankRecordPanel")->isActive(); }));
    advance(0.3);
    // The award the demo world pushes with the first history is not this test's.
    ASSERT_TRUE(pumpUntil([] { return panel("RankShowRewardPanel") != nullptr; }));
    // Closed so that it does not lie over the history in the picture taken at the end.
    panel("RankShowRewardPanel")->destroy(true);
    advance(0.2);
    auto* history = dynamic_cast<RateRankRecordPanel*>(panel("RateRankRecordPanel"));
    // Fatal, because the only row is read next; its data index is 1, not 0.
    ASSERT_EQ(history->getList()->getData().size(), 1u);
    EXPECT_TRUE(shown("RateRankRecordPanel", "titles"));
    EXPECT_FALSE(shown("RateRankRecordPanel", "noItem"));
    eng::Node* row = history->getList()->getItemByDataIndex(1);
    ASSERT_NE(row, nullptr);
    auto* item = dynamic_cast<BaseNode*>(row);
    EXPECT_EQ(textOf(item->layout()->getChildByName("ranktitle")), "日榜");
    EXPECT_EQ(textOf(item->layout()->getChildByName("rank")), "3");
    EXPECT_EQ(textOf(item->layout()->getChildByName("date")), "2026-01-01");
    shoot("rank_history");
}

}  // namespace
