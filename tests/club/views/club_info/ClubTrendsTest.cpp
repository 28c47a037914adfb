// The club's activity log against the peer: pages at either end, the filter by player and
// the row heights from the text's length.
#include "club/views/club_info/ClubInfoBed.h"

namespace {

// Opens a club's activity log against the peer and checks what paging, searching and merging do to
// it. openLog comes first in each test: it enters the club, picks the tab and waits for the rows,
// and log() has no page to return before that. Afterwards a test acts through the page's own calls
// or its search box. It then compares three views of the result: the rows the page holds, the
// cells and offset of its table, and the club.getClubTrends requests listed by trendAsks.
class ClubTrendsTest : public ClubInfoBed {
protected:
    void SetUp() override { start(); }
    ClubClubInfoTrendsNode& openLog(int64_t clubId, std::size_t tab, std::size_t rows) {
        open(clubId);
        tapTab(tab);
        // The wait needs the exact row count the first page gives for this club. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(pumpUntil([this, rows] { return log() && log()->trends().size() == rows; }));
        settle();
        return *log();
    }
    ClubClubInfoTrendsNode* log() const { return page<ClubClubInfoTrendsNode>(); }
    std::vector<Json> trendAsks() { return asks("club.getClubTrends"); }
    static std::string idAt(const ClubClubInfoTrendsNode& n, std::size_t i) { return n.trends()[i]["_id"]; }
};

TEST_F(ClubTrendsTest, PagesGrowAtTheBottomInPlaceAndAtTheTopFromTheTop) {
    ClubClubInfoTrendsNode& n = openLog(kOwnCost, 2, 20);
    Json first = trendAsks().front();
    EXPECT_EQ(first["upOrDown"], false);
    EXPECT_FALSE(first.contains("trendId")) << "the first page names no row";
    EXPECT_FALSE(first.contains("code"));
    EXPECT_EQ(first["num"], 20);
    EXPECT_EQ(first["clubId"], kOwnCost);
    eng::TableView& table = *n.table();
    table.jumpToBottom();
    advance(0.1);
    // Measured from the minimum offset, because that bound moves when 20 more rows lengthen the
    // content; the raw y could differ although the same rows stay on screen.
    const float before = table.getContentOffset().y - table.minContainerOffset().y;
    n.sendGetClubTrendsWithBackward();
    ASSERT_TRUE(pumpUntil([&n] { return n.trends().size() == 40; }));
    // Paging backward names the last row held, index 19 of 0 to 19, so the reply goes on at row 20
    // with no overlap.
    EXPECT_EQ(trendAsks().back()["trendId"], idAt(n, 19));
    EXPECT_EQ(idAt(n, 20), "t810001-20") << "appended in the reply's order";
    advance(0.1);
    EXPECT_NEAR(table.getContentOffset().y - table.minContainerOffset().y, before, 1.0)
        << "the rows that were at the bottom stay where they were";
    n.sendGetClubTrendsWithForward();
    // The row count stays at 40 here and cannot show that the reply came, so the wait is for the
    // third request: first page, backward, forward.
    ASSERT_TRUE(pumpUntil([this] { return trendAsks().size() == 3; }));
    settle();
    EXPECT_EQ(trendAsks().back()["upOrDown"], true);
    EXPECT_EQ(trendAsks().back()["trendId"], "t810001-0");
    EXPECT_EQ(n.trends().size(), 40u) << "nothing is newer";
    // The table stood near its bottom before this reply, so a cell for row 0 shows that it has
    // scrolled up.
    EXPECT_NE(table.cellAtIndex(0), nullptr) << "rows put at the top show the top";
}

TEST_F(ClubTrendsTest, TheFilterIsCheckedBeforeTheRowsGo) {
    ClubClubInfoTrendsNode& n = openLog(kOwnCost, 2, 20);
    // A text that is not a number must be refused before the rows are cleared; otherwise the table
    // would be left empty with no request under way to refill it.
    type(n.layout(), "node.node.editBox", "12ab");
    tap(clubGetChildByRoute(n.layout(), "node.node.btnSearch"));
    const auto toasts = toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "玩家 ID 必须是数字"), toasts.end());
    EXPECT_EQ(trendAsks().size(), 1u) << "nothing sent";
    EXPECT_EQ(n.trends().size(), 20u) << "the rows stay with the table";
    EXPECT_FALSE(n.table()->getCellsInView().empty());

    type(n.layout(), "node.node.editBox", "70000003");
    tap(clubGetChildByRoute(n.layout(), "node.node.btnSearch"));
    // The emptied table is redrawn at once: it shows no more rows than it holds, whether the
    // reply has come within the tap's frames or not.
    EXPECT_LE(n.table()->getCellsInView().size(), n.trends().size()) << "the emptied table is redrawn at once";
    // Two requests in all: the first page and this search. The refused text added none.
    ASSERT_TRUE(pumpUntil([this] { return trendAsks().size() == 2; }));
    settle();
    // The code is sent as a number, not as the text typed, and without trendId, because a new
    // filter starts again from the first page.
    EXPECT_EQ(trendAsks().back()["code"], 70000003);
    EXPECT_FALSE(trendAsks().back().contains("trendId"));
    ASSERT_EQ(n.trends().size(), 1u) << "one player's rows only";
    EXPECT_EQ(idAt(n, 0), "t810001-3");
    type(n.layout(), "node.node.editBox", "");
    tap(clubGetChildByRoute(n.layout(), "node.node.btnSearch"));
    ASSERT_TRUE(pumpUntil([&n] { return n.trends().size() == 20; })) << "an empty filter lists everybody";
    EXPECT_FALSE(trendAsks().back().contains("code"));
}

TEST_F(ClubTrendsTest, RowHeightsFollowTheTextAndRowsWithoutAKeyAreLeftOut) {
    ClubClubInfoTrendsNode& n = openLog(kVice, 2, 2);
    EXPECT_FLOAT_EQ(n.getCellSize(0).height, 114) << "81 characters";
    EXPECT_FLOAT_EQ(n.getCellSize(1).height, 70) << "10 characters";
    EXPECT_FLOAT_EQ(n.getCellSize(0).width, n.table()->getContentSize().width);
    // These samples fit 38 for each started line of 40 characters, with 70 as the least: 40
    // characters give 38, raised to 70; 41 give two lines, 76; 120 give three, 114.
    for (const auto& [chars, height] :
         std::vector<std::pair<std::size_t, float>>{{0, 70}, {40, 70}, {41, 76}, {120, 114}})
        EXPECT_FLOAT_EQ(ClubClubInfoTrendsNode::rowHeightOf(ClubInfoBed::chars(chars)), height) << chars;
    // Of the three entries only the last is taken: the first has no _id and the second is not an
    // object. With true the row goes to the top, so 2 rows become 3 and "x" is row 0.
    n.mergeTrends(Json{{"trends", {{{"content", "no key"}}, 5, {{"_id", "x"}, {"content", 7}}}}}, true);
    ASSERT_EQ(n.trends().size(), 3u);
    EXPECT_EQ(idAt(n, 0), "x");
    n.mergeTrends(Json{{"result", 0}}, false);
    EXPECT_EQ(n.trends().size(), 3u) << "an answer without rows changes nothing";
    // Runs frames and draws, so that the row whose content is the number 7 also passes through the
    // table's cells.
    advance(0.1);
    drawFrame();
}

}  // namespace
