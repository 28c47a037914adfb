// The members screen's frame against the peer: its tabs by the viewer's role, the pages by
// tab with the refresh button only on the ranking, the red dot of join requests cleared by
// their tab and lit again by a push, the top-right buttons and the desks redrawn on closing.
#include "club/config/ClubEventConfig.h"
#include "club/model/ClubApproveManager.h"
#include "club/views/components/ClubListTabComponent.h"
#include "club/views/member_info/ClubMemberInfoBed.h"
#include "club/views/panels/member_info/ClubMemberInfoRankNode.h"
#include "core/event/EventUtils.h"

namespace {

class ClubMemberInfoFrameTest : public ClubMemberInfoBed {};

std::vector<int> values(const Json& tabs) {
    std::vector<int> out;
    for (const Json& t : tabs) out.push_back(t.value("value", 0));
    return out;
}

TEST_F(ClubMemberInfoFrameTest, TabsFollowTheViewersRoleAndTheClubsMode) {
    start();
    const struct {
        const char* who;
        int64_t club;
        std::vector<int> tabs;
    } cases[] = {
        {"owner of a cost club", kClubA, {1, 2, 3}},
        {"vice-president of a cost club: partners need a month card", kClubD, {1, 2, 3}},
        {"plain member", kClubE, {1}},
        {"month card granting partners", kClubB, {1, 2, 3, 4}},
        {"month card without partners", kClubC, {1, 2, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(values(ClubMemberInfoPanel::tabsFor(c.club)), c.tabs) << c.who;
    EXPECT_EQ(ClubMemberInfoPanel::tabsFor(kClubA)[0]["title"], "竞技馆成员") << "the club alias expanded";
}

TEST_F(ClubMemberInfoFrameTest, PagesByTabRefreshOnTheRankingAndTheJoinDot) {
    start();
    ClubMemberInfoPanel& p = open();
    EXPECT_EQ(p.currentTab(), 1);
    EXPECT_NE(grid(), nullptr);
    const float back = eng::test::HeadlessDirector::centreOf(*clubGetChildByRoute(p.layout(), "root.btnBack")).x;
    const float help = eng::test::HeadlessDirector::centreOf(*clubGetChildByRoute(p.layout(), "root.btnHelp")).x;
    const float refresh = eng::test::HeadlessDirector::centreOf(*clubGetChildByRoute(p.layout(), "root.btnRefresh")).x;
    EXPECT_FLOAT_EQ(back - help, 100);
    EXPECT_FLOAT_EQ(help - refresh, 100);
    EXPECT_FALSE(shown(p.layout(), "root.btnRefresh"));
    testing::internal::CaptureStdout();
    tap(clubGetChildByRoute(p.layout(), "root.btnHelp"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("/Client/Help/index?category=3"), std::string::npos) << "the members' help page";

    int refreshes = 0;
    EventUtils::registeEventListener("test", clubEventConfig::REFRESH_IN_MEMBER_INFO,
                                     [&refreshes](Json&) { ++refreshes; });
    tapTab(1);
    settle();  // the ranking's first query holds the loading mask
    EXPECT_EQ(p.currentTab(), 2);
    EXPECT_NE(dynamic_cast<ClubMemberInfoRankNode*>(p.page()), nullptr);
    EXPECT_TRUE(shown(p.layout(), "root.btnRefresh"));
    tap(clubGetChildByRoute(p.layout(), "root.btnRefresh"));
    EXPECT_EQ(refreshes, 1);
    settle();  // the ranking asks again
    EventUtils::removeAllListeners("test");

    // A player asks to join: the tab's dot lights.
    EXPECT_FALSE(p.isJoinHintShown());
    otherAsks("club.joinClub", {{"clubId", kClubA}});
    EXPECT_TRUE(pumpUntil([&p] { return p.isJoinHintShown(); }));
    tapTab(2);
    EXPECT_FALSE(shown(p.layout(), "root.btnRefresh")) << "only while the ranking shows";
    ASSERT_NE(joinAsks(), nullptr);
    EXPECT_FALSE(p.isJoinHintShown());
    EXPECT_FALSE(ClubApproveManager::getInstance().getJoinsHint(kClubA)) << "the lobby's dot goes with it";
    EXPECT_EQ(joinAsks()->joinAskList().size(), 1u);

    // Each visit builds its page anew: the page of the earlier visit is gone.
    tapTab(0);
    const eng::NodeRef first = p.page()->getRef();
    tapTab(2);
    tapTab(0);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_NE(grid(), nullptr);

    ClubManager::getInstance().setDefaultPlayWayId("pw800001");
    int redraws = 0;
    EventUtils::registeEventListener("test", clubEventConfig::GET_DESK_INFOS, [&redraws](Json&) { ++redraws; });
    tap(clubGetChildByRoute(p.layout(), "root.btnBack"));
    EXPECT_TRUE(pumpUntil([this] { return panel() == nullptr; }));
    EXPECT_EQ(redraws, 1) << "closing redraws the lobby's desks";
    EventUtils::removeAllListeners("test");
}

TEST_F(ClubMemberInfoFrameTest, APlainMemberSeesOnlyTheMembersAndNoSearch) {
    start();
    enter(kClubE);
    ClubMemberInfoPanel& p = open(kClubE);
    EXPECT_EQ(p.tabList()->getItems().size(), 1u);
    ASSERT_TRUE(pumpUntil([this] { return grid() && grid()->memberList().size() == 2; }));
    for (const char* part : {"node.editBoxMember", "node.btnMember", "node.editBoxReference", "node.btnReference"})
        EXPECT_FALSE(shown(grid()->layout(), part)) << part;
    drawFrame();
    // A plain member's tap opens nothing.
    auto* tile = static_cast<ClubMemberInfoHeadNode*>(grid()->tileOf(grid()->memberList()[0]));
    ASSERT_NE(tile, nullptr);
    tap(tile->bg());
    EXPECT_EQ(details(), nullptr);
}

}  // namespace
