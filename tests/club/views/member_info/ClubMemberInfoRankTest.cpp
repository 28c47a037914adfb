// The members' ranking against the peer: the first query, sorting, ranges, searches, paging
// under the server's tokens, the refresh button and the group column by partner privilege.
#include "club/views/member_info/ClubRanksBed.h"
#include "engine/ui/Button.h"

namespace {

// Checks the ranking by the request that a button, search or drag causes and by the rows held
// after the reply. asking() runs an action and hands back its request; rows are read straight
// after it, so it must return only once the reply is taken in. startRanks() comes before any page
// and can make the peer vary its tokens, which decide whether the next rows are appended or
// replace the list. Date ranges, row texts and malformed replies are also tested on their own
// objects, without a page.
class ClubMemberInfoRankTest : public ClubRanksBed {};

eng::Node* headerPart(ClubMemberInfoRankNode& page, const std::string& name) {
    return clubGetChildByRoute(page.layout(), "node.header." + name);
}

// timeRange() takes the current time as an argument, so this needs neither the peer nor a page.
TEST(ClubMemberInfoRankRangeTest, ChoicesStepTheLocalCalendar) {
    // 3 March 2027, 10:20 in Shanghai; 2027 is a common year.
    const int64_t now = TimeUtils::getDayStartUnixTime(2027, 3, 3) + 10 * 3600 + 20 * 60;
    const int64_t day = TimeUtils::getDayStartUnixTime(2027, 3, 3);
    struct Case {
        int choice;
        int64_t start, end;
    };
    // Single days run from midnight to midnight, so today's range ends at the coming midnight and
    // not at the current time. The ranges of several days count today and end now: seven days back
    // from 3 March start on 25 February, as February has 28 days here.
    const Case cases[] = {
        {ClubMemberInfoRankNode::TODAY, day, TimeUtils::getDayStartUnixTime(2027, 3, 4)},
        {ClubMemberInfoRankNode::YESTERDAY, TimeUtils::getDayStartUnixTime(2027, 3, 2), day},
        {ClubMemberInfoRankNode::TDBYESTERDAY, TimeUtils::getDayStartUnixTime(2027, 3, 1),
         TimeUtils::getDayStartUnixTime(2027, 3, 2)},
        {ClubMemberInfoRankNode::DAYS_3, TimeUtils::getDayStartUnixTime(2027, 3, 1), now},
        {ClubMemberInfoRankNode::DAYS_7, TimeUtils::getDayStartUnixTime(2027, 2, 25), now},
    };
    for (const Case& c : cases) {
        const auto [start, end] = ClubMemberInfoRankNode::timeRange(c.choice, now);
        EXPECT_EQ(start, c.start) << c.choice;
        EXPECT_EQ(end, c.end) << c.choice;
    }
    EXPECT_EQ(
        TimeUtils::getServerTimeFormat(ClubMemberInfoRankNode::timeRange(ClubMemberInfoRankNode::DAYS_7, now).first),
        "2027-02-25 00:00:00");
}

TEST_F(ClubMemberInfoRankTest, FirstQuerySortsAndRangesResetTheCondition) {
    startRanks();
    ClubMemberInfoRankNode& page = openRank();
    const Json first = asks("club.getMemberRanks").front();
    // Computed anew after the request was sent. Both ends of today's range are midnights, so the
    // seconds in between do not change the result.
    const auto [start, end] =
        ClubMemberInfoRankNode::timeRange(ClubMemberInfoRankNode::TODAY, TimeUtils::getServerTime());
    // Ranges are in seconds, and the request carries milliseconds.
    EXPECT_EQ(first["startTime"], start * 1000);
    EXPECT_EQ(first["endTime"], end * 1000);
    EXPECT_EQ(first["sortField"], "gameCount");
    EXPECT_EQ(first["desc"], true);
    EXPECT_EQ(first["num"], 20);
    EXPECT_EQ(first["index"], -1);
    EXPECT_EQ(first["clubId"], kClubA);
    for (const char* absent : {"token", "code", "nickName"}) EXPECT_FALSE(first.contains(absent)) << absent;
    EXPECT_EQ(page.records().size(), 20u);
    EXPECT_FALSE(shown(page.layout(), "node.container.empty"));
    // The server's order is shown: the most games first.
    EXPECT_GE(page.records()[0]["gameCount"].get<int>(), page.records()[19]["gameCount"].get<int>());

    Json ask = asking("club.getMemberRanks", [&] { tap(headerPart(page, "btnScore")); });
    // Another sort key starts from the first page in descending order and without the token, which
    // belonged to the former order.
    EXPECT_EQ(ask["sortField"], "score");
    EXPECT_EQ(ask["desc"], true);
    EXPECT_EQ(ask["index"], -1);
    EXPECT_FALSE(ask.contains("token"));
    // The scale shows the direction: 1 for descending, -1 for ascending.
    EXPECT_FLOAT_EQ(headerPart(page, "btnScore")->getScaleY(), 1);
    ask = asking("club.getMemberRanks", [&] { tap(headerPart(page, "btnScore")); });
    EXPECT_EQ(ask["desc"], false) << "the same key flips the direction";
    EXPECT_FLOAT_EQ(headerPart(page, "btnScore")->getScaleY(), -1) << "and mirrors its arrow";
    EXPECT_FLOAT_EQ(headerPart(page, "btnRound")->getScaleY(), 1);
    EXPECT_LE(page.records()[0]["score"].get<int>(), page.records()[1]["score"].get<int>());

    type(page.layout(), "node.editBox", "  牌友1 ");
    ask = asking("club.getMemberRanks", [&] { tap(clubGetChildByRoute(page.layout(), "node.btnSearch")); });
    EXPECT_EQ(ask["nickName"], "牌友1") << "trimmed";
    // A search keeps the chosen sort key, whereas a range button below puts it back to the number
    // of games.
    EXPECT_EQ(ask["sortField"], "score");

    ask = asking("club.getMemberRanks", [&] { tap(clubGetChildByRoute(page.layout(), "node.btnYesterday")); });
    const auto [y0, y1] =
        ClubMemberInfoRankNode::timeRange(ClubMemberInfoRankNode::YESTERDAY, TimeUtils::getServerTime());
    EXPECT_EQ(ask["startTime"], y0 * 1000);
    EXPECT_EQ(ask["endTime"], y1 * 1000);
    EXPECT_EQ(ask["sortField"], "gameCount");
    EXPECT_EQ(ask["desc"], true);
    // The search is dropped from the query although the box still shows its text, so the box alone
    // does not tell which condition is in force.
    EXPECT_FALSE(ask.contains("nickName"));
    EXPECT_FALSE(ask.contains("code"));
    auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(page.layout(), "node.editBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "  牌友1 ") << "the box keeps its text";
    EXPECT_FLOAT_EQ(headerPart(page, "btnScore")->getScaleY(), 1);
}

TEST_F(ClubMemberInfoRankTest, SearchSendsACodeOnlyForEightDigits) {
    startRanks();
    ClubMemberInfoRankNode& page = openRank();
    struct Case {
        const char* text;
        std::optional<int64_t> code;
    };
    // Only eight plain digits count as a code, and the text is sent as the nickname as well. The
    // other cases are too short, or have eight characters that are not all digits.
    const Case cases[] = {{"12345678", 12345678},
                          {"1234567", std::nullopt},
                          {"0x1A2B3C", std::nullopt},
                          {"+1234567", std::nullopt},
                          {"abcdefgh", std::nullopt}};
    for (const Case& c : cases) {
        type(page.layout(), "node.editBox", c.text);
        const Json ask = asking("club.getMemberRanks", [&] { page.search(); });
        EXPECT_EQ(ask["nickName"], c.text);
        // Every text here differs from the one before, so each search begins at the first page.
        EXPECT_EQ(ask["index"], -1) << c.text;
        if (c.code) {
            EXPECT_EQ(ask["code"], *c.code) << c.text;
        } else {
            EXPECT_FALSE(ask.contains("code")) << c.text;
        }
    }
    // The same text asks for the next page under the token held.
    type(page.layout(), "node.editBox", "牌友");
    Json ask = asking("club.getMemberRanks", [&] { page.search(); });
    ASSERT_EQ(page.records().size(), 20u);
    ASSERT_TRUE(ask.value("index", 0) == -1);
    // Unchanged text means more of the same result: index 19 is the last of the 20 rows held, and
    // the reply makes them 40.
    ask = asking("club.getMemberRanks", [&] { page.search(); });
    EXPECT_EQ(ask["index"], 19);
    EXPECT_TRUE(ask.contains("token"));
    EXPECT_EQ(page.records().size(), 40u) << "appended";
    // An empty box clears the search and asks for the first page.
    type(page.layout(), "node.editBox", " ");
    ask = asking("club.getMemberRanks", [&] { page.search(); });
    EXPECT_FALSE(ask.contains("nickName"));
    EXPECT_EQ(ask["index"], -1);
}

TEST_F(ClubMemberInfoRankTest, ANewTokenOnTheNextPageStartsTheListAgain) {
    startRanks(1334, Json{{"rankToken", "renewOnNextPage"}});
    ClubMemberInfoRankNode& page = openRank();
    EXPECT_TRUE(toastTexts().empty()) << "a first page never shows the toast";
    // This is row 0 of the first page, kept to show below that the rows themselves were exchanged
    // and not merely that their number stayed 20.
    const Json firstOfPageTwo = page.records()[0];
    const Json ask = asking("club.getMemberRanks", [&] { page.getMemberRanks(); });
    // The request is still that of an ordinary next page. The changed token appears only in the
    // reply, so the choice between appending and replacing is made there.
    EXPECT_EQ(ask["index"], 19);
    EXPECT_EQ(page.records().size(), 20u) << "replaced, not appended";
    EXPECT_NE(page.records()[0], firstOfPageTwo);
    const auto toasts = toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "数据有更新，已返回首条，请重新查看"), toasts.end());
    EXPECT_FLOAT_EQ(page.table()->getContentOffset().y, page.table()->minContainerOffset().y)
        << "shown from the first row";

    // The refresh button asks for the first page and replaces the rows without a toast.
    advance(3);
    ASSERT_TRUE(toastTexts().empty());
    const Json refresh =
        asking("club.getMemberRanks", [&] { tap(clubGetChildByRoute(panel()->layout(), "root.btnRefresh")); });
    EXPECT_EQ(refresh["index"], -1);
    EXPECT_FALSE(refresh.contains("token"));
    EXPECT_EQ(page.records().size(), 20u);
    EXPECT_TRUE(toastTexts().empty());
}

TEST_F(ClubMemberInfoRankTest, AnEmptyTokenMakesTheNextDragAskForTheFirstPage) {
    startRanks(1334, Json{{"rankToken", ""}});
    ClubMemberInfoRankNode& page = openRank();
    // The 20 rows held would normally give index 19. With the token this peer sends, the page
    // starts over instead, and its 20 rows replace the old ones and do not make 40.
    const Json ask = asking("club.getMemberRanks", [&] { page.getMemberRanks(); });
    EXPECT_EQ(ask["index"], -1);
    EXPECT_FALSE(ask.contains("token"));
    EXPECT_EQ(page.records().size(), 20u);
}

TEST_F(ClubMemberInfoRankTest, TheGroupColumnFollowsThePartnerPrivilege) {
    startRanks();
    ClubMemberInfoRankNode& a = openRank();
    EXPECT_TRUE(clubIsVisible(headerPart(a, "groupLabel")));
    // Member 4 is in partner 2's group, the login's own members in the login's.
    bool grouped = false;
    for (const Json& r : a.records()) grouped = grouped || r.contains("partner");
    EXPECT_TRUE(grouped);
    // Bound by hand without a table, so its texts can be checked for records of any shape.
    ClubMemberInfoRankItem item(1000);
    item.setRecord(Json{{"userInfo", {{"nickName", "一二三四五六七八九"}}},
                        {"bigWinner", 2},
                        {"gameCount", 7},
                        {"score", -15},
                        {"partner", {{"nickName", "老王"}, {"code", 12345678}}}},
                   Json());
    // The ranking cuts a nickname after eight characters, so the nine given here lose one.
    EXPECT_EQ(item.textOf("nickName"), "一二三四五六七八...");
    EXPECT_EQ(item.textOf("bigWinner"), "2次");
    EXPECT_EQ(item.textOf("round"), "7场");
    EXPECT_EQ(item.textOf("group"), "老王\nID: 12345678");
    EXPECT_EQ(item.textOf("score"), "-15");
    // The same row is bound again with nearly everything missing. The count must fall back to 0
    // and not keep the 7 of the record before.
    item.setRecord(Json{{"partner", {{"nickName", ""}, {"code", 1}}}}, Json());
    EXPECT_EQ(item.textOf("group"), "") << "a partner without a nickname is no group";
    EXPECT_EQ(item.textOf("round"), "0场");
    // Bound again with the picture it shows, the row keeps its head; another picture replaces it.
    auto headOf = [&item] { return item.part("head")->getChildByName("maskedAvatar"); };
    // The reference turns null once its node is destroyed, so finding the same node below means
    // that the head was kept and not rebuilt.
    const eng::NodeRef head = headOf()->getRef();
    // Like the record before, this one names no avatar, so the picture stays the same.
    item.setRecord(Json{{"userInfo", {{"nickName", "乙"}}}}, Json());
    EXPECT_EQ(headOf(), head.get());
    item.setRecord(Json{{"userInfo", {{"avatar", ClubMemberInfoHeadNode::OWNER_TAG}}}}, Json());
    // Checked first, because a destroyed old head reads as null and would otherwise equal a
    // missing new one.
    ASSERT_NE(headOf(), nullptr);
    EXPECT_NE(headOf(), head.get());
    // A single child shows that the old head was taken out and not covered by the new one.
    EXPECT_EQ(item.part("head")->getChildren().size(), 1u);
    // The first screen has to be gone before another club's is opened, as panel() and rank() are
    // then used to find the new page. References into the old page end here.
    panel()->destroy();
    ASSERT_TRUE(pumpUntil([this] { return panel() == nullptr; }));

    // Club C is a month-card club whose card grants no partners.
    enter(kClubC);
    open(kClubC);
    tapTab(1);
    ASSERT_TRUE(pumpUntil([this] { return rank() != nullptr; }));
    settle();
    ClubMemberInfoRankNode& c = *rank();
    eng::Node* group = headerPart(c, "groupLabel");
    EXPECT_FALSE(group->isVisible());
    // The hidden group label still has its position and serves as the anchor: the games column
    // moves left from it, by 200 for the label and 150 for its button.
    EXPECT_FLOAT_EQ(headerPart(c, "roundLabel")->getPositionX(), group->getPositionX() - 200);
    EXPECT_FLOAT_EQ(headerPart(c, "btnRound")->getPositionX(), group->getPositionX() - 150);
    ASSERT_FALSE(c.records().empty());
    auto* cell = c.table()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* row = dynamic_cast<ClubMemberInfoRankItem*>(cell->getChildByName("item"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->part("group")->isVisible());
    // The row shifts its own text by 175 from its hidden group part, so header and rows have to be
    // changed together.
    EXPECT_FLOAT_EQ(row->part("round")->getPositionX(), row->part("group")->getPositionX() - 175);
}

TEST_F(ClubMemberInfoRankTest, BadOrLateRepliesChangeNothingAndCrashNothing) {
    startRanks();
    open();
    // A reply that comes after the page was left.
    panel()->selectTab(ClubMemberInfoPanel::RANK);
    panel()->selectTab(ClubMemberInfoPanel::MEMBERS);
    settle();
    EXPECT_NE(grid(), nullptr);

    tapTab(1);
    ASSERT_TRUE(pumpUntil([this] { return rank() && !rank()->records().empty(); }));
    settle();
    ClubRankPaging paging(ClubRankPaging::Rule::RANKING);
    paging.begin(Json{{"time", 1}});
    // The replies are, in order: rows that are no list, no fields at all, and a list mixing a
    // number, a string, a null and an object whose own fields have the wrong types.
    for (const Json& reply : {Json{{"token", 5}, {"records", "x"}}, Json::object(),
                              Json{{"records", {1, "a", nullptr, {{"userInfo", "x"}, {"partner", 3}}}}}}) {
        paging.take(reply, "records", true);
        ClubMemberInfoRankItem item(800);
        for (const Json& r : paging.rows()) item.setRecord(r, Json());
    }
    // The last reply's four entries are all kept, even those that are no objects. Paging does not
    // filter rows, so setRecord() has to accept any value.
    EXPECT_EQ(paging.rows().size(), 4u);
}

}  // namespace
