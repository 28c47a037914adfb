// Pictures of the members' ranking, the partner-group screen, the month-card partners and a
// player's details on the narrow and the wide screen, each checked for overlaps as it is shot.
#include "club/views/member_info/ClubRanksBed.h"

namespace {

class ClubRanksScreensTest : public ClubRanksBed, public testing::WithParamInterface<float> {};

TEST_P(ClubRanksScreensTest, RankingPartnerPagesAndDetails) {
    startRanks(GetParam());
    openRank();
    shoot("member_rank");
    panel()->destroy();
    ASSERT_TRUE(pumpUntil([this] { return panel() == nullptr; }));

    ClubPartnerGroupQueryNode& page = *(openGroup(), groupPage(0));
    ASSERT_FALSE(page.partnerRanks().empty());
    shoot("partner_group");
    tapGroupTab(1);
    settle();
    shoot("partner_group_sub");
    page.showDetails(page.partnerRanks()[0]);
    ASSERT_TRUE(pumpUntil([] { return PanelManager::getInstance().getPanel("ClubPartnerGroupUserDetailsPanel"); }));
    shoot("partner_details");
    PanelManager::getInstance().closePanel("ClubPartnerGroupUserDetailsPanel", true, true);
    groupPanel()->destroy();
    ASSERT_TRUE(pumpUntil([this] { return groupPanel() == nullptr; }));

    enter(kClubB);
    open(kClubB);
    tapTab(3);
    ASSERT_TRUE(pumpUntil([this] {
        auto* p = dynamic_cast<ClubPartnerGroupQueryInMemberNode*>(panel()->page());
        return p && !p->partnerRanks().empty();
    }));
    settle();
    shoot("member_partners");
}

INSTANTIATE_TEST_SUITE_P(Widths, ClubRanksScreensTest, testing::Values(1334.f, 1624.f));

}  // namespace
