// Pictures of the member grid, a member's details, the partner picker and the join requests
// on the narrow and the wide screen, each checked for overlaps as it is shot.
#include "club/views/member_info/ClubMemberInfoBed.h"
#include "club/views/panels/member_info/ClubMemberInfoGroupPanel.h"

namespace {

class ClubMemberInfoScreensTest : public ClubMemberInfoBed, public testing::WithParamInterface<float> {};

TEST_P(ClubMemberInfoScreensTest, GridDetailsPickerAndRequests) {
    start(GetParam());
    ClubMemberInfoMembersNode& g = openGrid();
    const int columns = GetParam() > 1334 ? 7 : 6;
    EXPECT_EQ(g.colMax(), columns) << "a wider screen gets more columns";
    shoot("member_grid");
    g.showMemberDetais(cached(kClubA, guidOf(6)));
    ASSERT_TRUE(detailsShown());
    shoot("member_details");
    tap(clubGetChildByRoute(details()->layout(), "bg.layout1.row5.btnGroup"));
    ASSERT_TRUE(pumpUntil([] {
        auto* p =
            dynamic_cast<ClubMemberInfoGroupPanel*>(PanelManager::getInstance().getPanel("ClubMemberInfoGroupPanel"));
        return p && p->memberList().size() == 3;
    }));
    shoot("member_picker");
    PanelManager::getInstance().closePanel("ClubMemberInfoGroupPanel", true, true);
    details()->destroy(true, true);
    ASSERT_TRUE(pumpUntil([this] { return details() == nullptr; }));
    peer->clubRequestAs(kOther, "club.joinClub", {{"clubId", kClubA}});
    advance(0.3);
    tapTab(2);
    ASSERT_EQ(panel()->currentTab(), 3);
    ASSERT_TRUE(pumpUntil([this] { return joinAsks() && joinAsks()->joinAskList().size() == 1; }));
    shoot("member_join_asks");
}

INSTANTIATE_TEST_SUITE_P(Widths, ClubMemberInfoScreensTest, testing::Values(1334.f, 1624.f));

}  // namespace
