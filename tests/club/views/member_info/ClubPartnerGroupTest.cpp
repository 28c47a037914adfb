// The partner-group screen and the partner statistics pages against the peer: tabs by the
// server's list, pages kept across tab changes, the date range and the search, paging without
// a token, the totals and rows by club mode and tab type, and barring a player.
#include "club/config/ClubEventConfig.h"
#include "club/views/components/ClubListTabComponent.h"
#include "club/views/member_info/ClubRanksBed.h"
#include "club/views/panels/member_info/ClubPartnerGroupQueryInMemberItemNode.h"
#include "club/views/panels/member_info/ClubPartnerGroupQueryItem.h"
#include "core/event/EventUtils.h"
#include "lobby/views/panel/calendar/SelectCalendarPanel.h"

namespace {

// Adds two small readers to the ranks bed. The bed supplies the seeded clubs, the peer and the
// helpers that open the screen and wait for replies, so each test has to call startRanks before it
// touches a page.
class ClubPartnerGroupTest : public ClubRanksBed {
protected:
    // Gives the raw record behind a club, the form in which the query nodes and the row items take
    // their club. An id the manager does not know yields a null Json instead of a dereferenced
    // null pointer.
    Json clubRecord(int64_t id) const {
        const auto club = ClubManager::getInstance().findClub(id);
        return club ? club->root() : Json();
    }
    std::string statisticOf(ClubPartnerGroupQueryNode& page) const {
        return labelText(page.layout(), "node.statistic");
    }
};

TEST_F(ClubPartnerGroupTest, PagesOfTypesZeroAndOneAreKeptAcrossTabs) {
    startRanks();
    ClubPartnerGroupPanel& p = openGroup();
    ASSERT_EQ(p.tabs().size(), 2u);
    EXPECT_EQ(p.tabs()[0]["title"], "成员");
    ClubPartnerGroupQueryNode* members = groupPage(0);
    ASSERT_NE(members, nullptr);
    // The front entry is the request that opening the screen sends by itself, before any search.
    const Json first = asks("club.getPartnerRanks").front();
    EXPECT_EQ(first["type"], 0);
    // Requests carry milliseconds while the page counts in seconds, hence the factor of 1000.
    // 86399 is one second short of a day, so the default range runs from today's 00:00:00 to
    // 23:59:59.
    EXPECT_EQ(first["startTime"], todayStart() * 1000);
    EXPECT_EQ(first["endTime"], (todayStart() + 86399) * 1000);
    // An index of -1 asks for the first page; later pages send the position of the last row held.
    EXPECT_EQ(first["index"], -1);
    EXPECT_EQ(first["num"], 20);
    // Before the first search these keys are left out altogether, not sent empty. An empty search
    // does send nickName as an empty string, so the two states differ on the wire.
    for (const char* absent : {"token", "code", "nickName"}) EXPECT_FALSE(first.contains(absent)) << absent;
    const std::string today = ClubPartnerGroupQueryNode::dateText(todayStart());
    EXPECT_EQ(labelText(members->layout(), "node.btnStartTime.time"), today);
    EXPECT_EQ(labelText(members->layout(), "node.btnEndTime.time"), today);
    EXPECT_FALSE(members->partnerRanks().empty());
    EXPECT_EQ(labelText(members->layout(), "node.header.anything"), "最近登录时间");
    EXPECT_TRUE(shown(members->layout(), "node.header.costLabel")) << "club A runs on cost";
    EXPECT_FALSE(shown(members->layout(), "node.header.gameCountLabel"));
    // rfind with position 0 equals 0 only when the text begins with the prefix; the totals after
    // it depend on the seeded players and are printed on failure.
    EXPECT_EQ(statisticOf(*members).rfind("合计：成员数：", 0), 0u) << statisticOf(*members);

    // A search leaves the page with rows that a freshly built page would not have, so finding them
    // again after the tab changes proves the state was kept.
    type(members->layout(), "node.editBox", "牌友3");
    asking("club.getPartnerRanks", [&] { members->search(); });
    const Json kept = members->partnerRanks();
    // Counted after the search, so the single extra request expected at the end can only be the
    // first ask of the type 1 page.
    const std::size_t before = receivedOn("club.getPartnerRanks").size();
    tapGroupTab(1);
    settle();
    ASSERT_NE(groupPage(1), nullptr);
    EXPECT_FALSE(members->isVisible());
    EXPECT_EQ(lastAsk("club.getPartnerRanks")["type"], 1);
    EXPECT_EQ(labelText(groupPage(1)->layout(), "node.header.anything"), "成员");
    tapGroupTab(0);
    settle();
    EXPECT_EQ(groupPage(0), members) << "the same page, not a new one";
    EXPECT_TRUE(members->isVisible());
    EXPECT_FALSE(groupPage(1)->isVisible());
    EXPECT_EQ(members->partnerRanks(), kept);
    EXPECT_EQ(receivedOn("club.getPartnerRanks").size(), before + 1) << "only the new page asked";

    testing::internal::CaptureStdout();
    tap(clubGetChildByRoute(p.layout(), "root.btnHelp"));
    // Reading the captured text also ends the capture, so the tap has to come between the two
    // calls.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("category=7"), std::string::npos);
    ClubManager::getInstance().setDefaultPlayWayId("pw800001");
    int redraws = 0;
    EventUtils::registeEventListener("test", clubEventConfig::GET_DESK_INFOS, [&redraws](Json&) { ++redraws; });
    tap(clubGetChildByRoute(p.layout(), "root.btnBack"));
    EXPECT_TRUE(pumpUntil([this] { return groupPanel() == nullptr; }));
    EXPECT_EQ(redraws, 1);
    // The listener holds a reference to the local counter and must be gone before the test
    // returns.
    EventUtils::removeAllListeners("test");
}

TEST_F(ClubPartnerGroupTest, TheServersOrderAndUnknownTypes) {
    // The order here is type 1, 0, 2, so a tab's index and its type no longer agree: tapGroupTab
    // takes an index, groupPage takes a type.
    startRanks(
        1334,
        Json{{"partnerTabs",
              {{{"name", "下级"}, {"type", 1}}, {{"name", "成员"}, {"type", 0}}, {{"name", "别的"}, {"type", 2}}}}});
    ClubPartnerGroupPanel& p = openGroup();
    ASSERT_NE(p.tabList(), nullptr);
    // Index 0 is the type 1 tab in this list, yet the page built on opening is the one for type 0.
    // The light follows the position and the page follows the type.
    EXPECT_TRUE(ClubListTabComponent::isSelected(*p.tabList(), 0)) << "the first tab is lit";
    EXPECT_NE(groupPage(0), nullptr) << "while the members' page shows";
    EXPECT_EQ(groupPage(1), nullptr);
    tapGroupTab(2);
    EXPECT_FALSE(groupPage(0)->isVisible()) << "type 2 shows no page";
    EXPECT_EQ(groupPage(2), nullptr);
}

TEST_F(ClubPartnerGroupTest, DatesChangeOnlyTheConditionUntilTheSearch) {
    startRanks(1334, Json{{"rankToken", "none"}});
    // The comma operator runs openGroup first; its wait for the type 0 page is what gives
    // groupPage something to return.
    ClubPartnerGroupQueryNode& page = *(openGroup(), groupPage(0));
    const int64_t today = todayStart();
    const std::size_t sent = receivedOn("club.getPartnerRanks").size();

    tap(clubGetChildByRoute(page.layout(), "node.btnEndTime"));
    auto* picker = dynamic_cast<SelectCalendarPanel*>(PanelManager::getInstance().getPanel("SelectCalendarPanel"));
    ASSERT_NE(picker, nullptr);
    // The calendar opens on the day the condition already holds, which for an untouched end date
    // is today.
    EXPECT_EQ(picker->getSelected()["day"], TimeUtils::getServerTimeObj(today).day);
    picker->confirm();
    advance(0.3);

    // A picked day arrives as both its first and its last second. pickStart uses the first and
    // pickEnd the last, so three days ago runs from today - 3 * 86400 to today - 2 * 86400 - 1.
    page.pickStart(Json{{"startTime", today - 3 * 86400}, {"endTime", today - 2 * 86400 - 1}});
    EXPECT_EQ(labelText(page.layout(), "node.btnStartTime.time"),
              ClubPartnerGroupQueryNode::dateText(today - 3 * 86400));
    // The end of the day five days ago lies before the start three days ago. The pick is refused
    // with a toast, and the end moves to the last second of the start day instead of keeping its
    // former value.
    page.pickEnd(Json{{"startTime", today - 5 * 86400}, {"endTime", today - 4 * 86400 - 1}});
    EXPECT_EQ(page.condition()["endTime"], today - 2 * 86400 - 1) << "the start day's 23:59:59";
    auto toasts = toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "结束时间不能小于起始时间"), toasts.end());
    page.pickEnd(Json{{"startTime", today - 3 * 86400}, {"endTime", today - 2 * 86400 - 1}});
    EXPECT_EQ(page.condition()["endTime"], today - 2 * 86400 - 1) << "the start's own day is taken";
    page.pickEnd(Json{{"startTime", today}, {"endTime", today + 86399}});
    EXPECT_EQ(receivedOn("club.getPartnerRanks").size(), sent) << "no date sends anything";

    // An empty first search sends "" and asks for the first page of the new range.
    Json ask = asking("club.getPartnerRanks", [&] { page.search(); });
    EXPECT_EQ(ask["nickName"], "");
    EXPECT_EQ(ask["index"], -1);
    EXPECT_EQ(ask["startTime"], (today - 3 * 86400) * 1000);
    EXPECT_EQ(ask["endTime"], (today + 86399) * 1000);
    ASSERT_EQ(page.partnerRanks().size(), 20u);
    // The same search again pages by the index alone: there is no token.
    ask = asking("club.getPartnerRanks", [&] { page.search(); });
    // The first page held 20 rows counted from 0, so the last one is 19. An unchanged condition
    // continues from there, while a changed one starts again at -1.
    EXPECT_EQ(ask["index"], 19);
    EXPECT_FALSE(ask.contains("token"));
    EXPECT_GT(page.partnerRanks().size(), 20u) << "appended";

    // A start after the end is sent as it stands.
    page.pickStart(Json{{"startTime", today}, {"endTime", today + 86399}});
    // changeEndTime sets the end without the comparison pickEnd makes. The value comes to today -
    // 1, yesterday's last second, which is one second before the start.
    page.changeEndTime(today - 86400 + 86399);
    ask = asking("club.getPartnerRanks", [&] { page.search(); });
    EXPECT_GT(ask["startTime"].get<int64_t>(), ask["endTime"].get<int64_t>());
    EXPECT_EQ(ask["index"], -1);
    type(page.layout(), "node.editBox", "12345678");
    ask = asking("club.getPartnerRanks", [&] { page.search(); });
    EXPECT_EQ(ask["nickName"], "12345678");
    // Text made only of digits is sent twice, as the name and as a numeric code, so it can match
    // either.
    EXPECT_EQ(ask["code"], 12345678);
}

TEST_F(ClubPartnerGroupTest, CalendarOpensBesideTheButton) {
    startRanks();
    ClubPartnerGroupQueryNode& page = *(openGroup(), groupPage(0));
    eng::Node* button = clubGetChildByRoute(page.layout(), "node.btnStartTime");
    tap(button);
    auto* picker = dynamic_cast<SelectCalendarPanel*>(PanelManager::getInstance().getPanel("SelectCalendarPanel"));
    ASSERT_NE(picker, nullptr);
    const eng::Vec2 corner = button->convertToWorldSpace({0, 0});
    // The picker's position is relative to its parent, so it goes through the parent to world
    // space before it can be compared with the button's corner.
    const eng::Vec2 at = picker->layout()->getParent()->convertToWorldSpace(picker->layout()->getPosition());
    EXPECT_NEAR(at.x, corner.x + 120, 0.5);
    EXPECT_NEAR(at.y, corner.y - 290, 0.5);
}

TEST_F(ClubPartnerGroupTest, TotalsAndRowsFollowModeAndType) {
    startRanks();
    enter(kClubB);
    const Json a = clubRecord(kClubA), b = clubRecord(kClubB);
    // Each total has a different value, so the text shows which field was read: in club B type 0
    // takes 40 and type 1 takes 12, while club A takes 90 for both types.
    const Json reply{{"memberNum", 3}, {"totalGameCount", 40}, {"childPartnerTotalGameCount", 12}, {"totalCost", 90}};
    struct Case {
        Json club;
        int type;
        // Chooses the page class: true builds the members screen's variant, which has its own
        // wording and shows both game totals at once.
        bool inMember;
        Json reply;
        const char* text;
    };
    const Case cases[] = {
        {b, 0, false, reply, "合计：成员数：3，场次：40"},
        {b, 1, false, reply, "合计：合伙人数量：3，场次：12"},
        {a, 0, false, reply, "合计：成员数：3，消耗：90"},
        {a, 1, false, reply, "合计：合伙人数量：3，玩家消耗：90"},
        {a, 1, false, Json::object(), "合计：合伙人数量：0，玩家消耗：0"},
        {b, 2, true, reply, "总计: 合伙人: 3, 累计成员场次: 40, 累计下级成员场次: 12"},
        {b, 2, true, Json{{"memberNum", "x"}}, "总计: 合伙人: 0, 累计成员场次: 0, 累计下级成员场次: 0"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ClubPartnerGroupQueryNode> page =
            c.inMember ? std::make_unique<ClubPartnerGroupQueryInMemberNode>(c.club, c.type)
                       : std::make_unique<ClubPartnerGroupQueryNode>(c.club, c.type);
        // The reply is handed over directly, without the peer. Missing fields and a non-numeric
        // count such as "x" must both come out as 0.
        page->setStatistic(c.reply);
        EXPECT_EQ(statisticOf(*page), c.text);
    }

    const Json record{
        {"member", {{"nickName", "一二三四五六七八九十十一"}, {"code", 50000007}, {"loginTime", 1767225600000LL}}},
        {"time", 1767225600000LL},
        {"gameCount", 9},
        {"cost", 27},
        {"partnerNum", 4}};
    ClubPartnerGroupQueryItem item(1000);
    item.setPartnerRank(0, record, a);
    // The name has twelve characters; ten are kept and dots are added. The partner row further
    // down keeps only eight, so its nine-character name is cut too.
    EXPECT_EQ(item.textOf("nickNameAndId"), "一二三四五六七八九十...\nID: 50000007");
    EXPECT_EQ(item.textOf("time"), "2026-01-01");
    // 1767225600000 ms is midnight UTC on 2026-01-01, shown as 08:00:00 because the text uses a
    // clock eight hours ahead.
    EXPECT_EQ(item.textOf("anything"), "2026-01-01\n08:00:00");
    EXPECT_TRUE(item.part("cost")->isVisible());
    EXPECT_FALSE(item.part("gameCount")->isVisible());
    EXPECT_EQ(item.textOf("cost"), "27");
    // The same item is filled again with the other mode, so each fill has to set the visibility of
    // both columns and not rely on how the last record left them.
    item.setPartnerRank(1, record, b);
    EXPECT_EQ(item.textOf("anything"), "4");
    EXPECT_TRUE(item.part("gameCount")->isVisible());
    EXPECT_FALSE(item.part("cost")->isVisible());
    EXPECT_EQ(item.textOf("gameCount"), "9");
    // Here member is a string where an object is expected, and the row still has to be filled
    // without throwing.
    item.setPartnerRank(1, Json{{"member", "x"}}, b);
    EXPECT_EQ(item.textOf("anything"), "0") << "a missing count reads as 0";

    ClubPartnerGroupQueryInMemberItemNode partner(1000);
    partner.setPartnerRank(2, Json{{"member", {{"nickName", "一二三四五六七八九"}, {"code", 50000061}}},
                                   {"time", 1767225600000LL},
                                   {"partnerNum", 3},
                                   {"gameCount", 11},
                                   {"childPartnerNum", 1},
                                   {"childPartnerGameCount", 5}});
    EXPECT_EQ(partner.textOf("nickNameAndId"), "一二三四五六七八...\nID: 50000061");
    EXPECT_EQ(partner.textOf("partnerNum"), "3");
    EXPECT_EQ(partner.textOf("gameCount"), "11");
    EXPECT_EQ(partner.textOf("childPartnerNum"), "1");
    EXPECT_EQ(partner.textOf("childPartnerGameCount"), "5");
}

TEST_F(ClubPartnerGroupTest, TheMonthCardPartnersOnTheMembersScreen) {
    startRanks();
    enter(kClubB);
    ClubMemberInfoPanel& p = open(kClubB);
    ASSERT_EQ(ClubMemberInfoPanel::tabsFor(kClubB).size(), 4u);
    tapTab(3);
    auto* page = dynamic_cast<ClubPartnerGroupQueryInMemberNode*>(p.page());
    ASSERT_NE(page, nullptr);
    // The rows arrive with the peer's reply, some time after the tab has built the page.
    ASSERT_TRUE(pumpUntil([page] { return !page->partnerRanks().empty(); }));
    settle();
    const Json ask = lastAsk("club.getPartnerRanks");
    EXPECT_EQ(ask["type"], 2);
    EXPECT_EQ(ask["clubId"], kClubB);
    EXPECT_EQ(page->partnerRanks().size(), 3u) << "one row per partner for today";
    EXPECT_EQ(statisticOf(*page).rfind("总计: 合伙人: 3,", 0), 0u) << statisticOf(*page);
    // The bed puts three members under each of the partners 61 to 63, for example 611 to 613 under
    // 61.
    EXPECT_EQ(page->partnerRanks()[0]["partnerNum"], 3);
}

TEST_F(ClubPartnerGroupTest, BarringAndFreeingAPlayerThroughThePeer) {
    startRanks();
    ClubPartnerGroupQueryNode& page = *(openGroup(), groupPage(0));
    ASSERT_FALSE(page.partnerRanks().empty());
    // Copied, so the later comparisons do not depend on what the page does with its rows.
    const Json record = page.partnerRanks()[0];
    auto* cell = page.table()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    tap(cell->getChildByName("item"));
    auto details = [] {
        return dynamic_cast<ClubPartnerGroupUserDetailsPanel*>(
            PanelManager::getInstance().getPanel("ClubPartnerGroupUserDetailsPanel"));
    };
    ASSERT_TRUE(pumpUntil([&] { return details() && details()->isActive(); }));
    advance(0.1);
    ClubPartnerGroupUserDetailsPanel& d = *details();
    EXPECT_EQ(d.textOf("bg.row1.nickName"), record["member"]["nickName"]);
    EXPECT_EQ(d.textOf("bg.row2.code"), std::to_string(record["member"]["code"].get<int64_t>()));
    EXPECT_EQ(d.textOf("bg.row3.banGame"), "正常游戏");
    // The button names the action and the label beside it the present state, so the two always
    // read as opposites: normal play offers the ban, a ban offers the release.
    EXPECT_EQ(d.textOf("bg.row3.btnBanGame.txt"), "禁止");
    EXPECT_FALSE(shown(d.layout(), "bg.head.ban"));

    // A second ask keeps the open dialog.
    page.showDetails(record);
    // Comparing addresses shows that no second dialog replaced the first, which also keeps the
    // reference d valid for the steps below.
    EXPECT_EQ(details(), &d);

    tap(d.part("bg.row3.btnBanGame"));
    // The label is polled because the new state shows only after a round trip to the peer.
    // switchState carries the wanted state: true bars the player, false frees them.
    ASSERT_TRUE(pumpUntil([&] { return d.textOf("bg.row3.banGame") == "禁止游戏"; }));
    EXPECT_EQ(lastAsk("club.banOrUnBanGame")["switchState"], true);
    EXPECT_EQ(lastAsk("club.banOrUnBanGame")["code"], record["member"]["code"]);
    EXPECT_EQ(d.textOf("bg.row3.btnBanGame.txt"), "解除");
    EXPECT_TRUE(shown(d.layout(), "bg.head.ban"));
    settle();
    tap(d.part("bg.row3.btnBanGame"));
    ASSERT_TRUE(pumpUntil([&] { return d.textOf("bg.row3.banGame") == "正常游戏"; }));
    EXPECT_EQ(lastAsk("club.banOrUnBanGame")["switchState"], false);
    EXPECT_EQ(d.textOf("bg.row3.btnBanGame.txt"), "禁止");
    EXPECT_FALSE(shown(d.layout(), "bg.head.ban"));
    settle();

    tap(d.part("bg.btnRecord"));
    const auto records = openedAs("ClubRecordPanel");
    ASSERT_EQ(records.size(), 1u);
    // The record screen is asked for by the player's code, not by the guid.
    EXPECT_EQ(records[0].params["userCode"], record["member"]["code"]);
}

}  // namespace
