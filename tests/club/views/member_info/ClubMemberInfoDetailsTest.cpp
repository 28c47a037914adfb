// A member's details against the peer: the buttons by the viewer's and the member's roles,
// the rearrangement without partner privilege, the ban, the remark and the roles followed by
// every view of the member, the partner picker's choice, and the records screen.
#include "club/views/member_info/ClubMemberInfoBed.h"
#include "club/views/panels/member_info/ClubMemberInfoGroupPanel.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNodeCustom.h"
#include "club/views/panels/member_info/ClubMemberInfoModifyMarkPanel.h"

namespace {

// Opens the details dialog of cached club members and checks which buttons it offers, then uses
// those buttons and follows each change through the request, the dialog and the member's tile in
// the grid. A member has to be loaded before it can be looked up, either by loadMembers or by
// openGrid. Dialog, tile and picker are given the same cached member, which is how a change made
// in one shows in the others.
class ClubMemberInfoDetailsTest : public ClubMemberInfoBed {
protected:
    // The order here is the order of the digits in visibleButtons, so adding or moving an entry
    // changes every expected string.
    static constexpr const char* kButtons[] = {"bg.layout1.row2.btnModifyMark", "bg.layout1.row5.btnGroup",
                                               "bg.layout1.row6.btnBanGame",    "bg.layout2.btnKick",
                                               "bg.layout2.btnManageAdmin",     "bg.layout2.btnManagePartner",
                                               "bg.layout2.btnRecord"};
    // The club must be one that ClubManager holds. The wait is checked with EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    ClubMemberInfoDetailsPanel& openDetails(int64_t clubId, const std::shared_ptr<ClubMember>& member) {
        const auto club = ClubManager::getInstance().findClub(clubId);
        ClubMemberInfoDetailsPanel::open(club->root(), member, {});
        EXPECT_TRUE(detailsShown());
        return *details();
    }
    // One digit per entry of kButtons, 1 for shown: "1011001" means remark, ban, kick and records,
    // without group, vice-president and partner.
    std::string visibleButtons() {
        std::string out;
        for (const char* b : kButtons) out += shown(details()->layout(), b) ? "1" : "0";
        return out;
    }
    void closeDetails() {
        details()->destroy(true, true);
        // The panel has to be gone before another is opened, or details() could still find the old
        // one.
        ASSERT_TRUE(pumpUntil([this] { return details() == nullptr; }));
    }
    void loadMembers(int64_t clubId) {
        ClubManagerMemberController::getInstance().sendGetMemberListWithFirst(Json{{"clubId", clubId}});
        // Waits for the first page only, so a member looked up later must be on that page.
        ASSERT_TRUE(pumpUntil([clubId] { return ClubMemberManager::getInstance().getMemberListCount(clubId) > 0; }));
    }
    ClubMemberInfoGroupPanel* picker() const {
        return dynamic_cast<ClubMemberInfoGroupPanel*>(
            PanelManager::getInstance().getPanel("ClubMemberInfoGroupPanel"));
    }
};

TEST_F(ClubMemberInfoDetailsTest, ButtonsByTheViewersAndTheMembersRoles) {
    start();
    loadMembers(kClubA);
    // Both clubs are loaded up front and club D is entered last. The cases on club A still expect
    // the owner's buttons, so the viewer's role must come from the club given to the dialog and
    // not from the one entered last.
    enter(kClubD);
    loadMembers(kClubD);
    // Remark, group, ban, kick, vice-president, partner, records.
    const struct {
        const char* who;
        int64_t club;
        std::string guid;
        std::string buttons;
    } cases[] = {
        {"the owner's own", kClubA, kUserId, "1000001"},
        {"the owner on a vice-president", kClubA, guidOf(1), "1111111"},
        {"the owner on a plain member", kClubA, guidOf(9), "1111111"},
        {"a vice-president on the owner", kClubD, kOther, "1000001"},
        {"a vice-president on a plain member", kClubD, "61000001", "1011001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        auto member = cached(c.club, c.guid);
        ASSERT_NE(member, nullptr);
        openDetails(c.club, member);
        EXPECT_EQ(visibleButtons(), c.buttons);
        closeDetails();
    }
    // Both roles: both badges, and the owner's captions say so.
    ClubMemberInfoDetailsPanel& d = openDetails(kClubA, cached(kClubA, guidOf(1)));
    // The role is set after the dialog has opened, so the checks below also show that an open
    // dialog follows its member.
    cached(kClubA, guidOf(1))->setPartner(1);
    EXPECT_TRUE(shown(d.layout(), "bg.head.admin"));
    EXPECT_TRUE(shown(d.layout(), "bg.head.partner"));
    EXPECT_EQ(labelText(d.layout(), "bg.layout2.btnManageAdmin.Label"), "取消管理员");
    EXPECT_EQ(labelText(d.layout(), "bg.layout2.btnManagePartner.Label"), "取消合伙人");
    EXPECT_EQ(labelText(d.layout(), "bg.layout1.row4.referenceName"), "") << "no inviter";
    closeDetails();
    ClubMemberInfoDetailsPanel& invited = openDetails(kClubA, cached(kClubA, guidOf(8)));
    EXPECT_EQ(labelText(invited.layout(), "bg.layout1.row4.referenceName"), "牌友1 (ID: 50000001)");
    // Member 8 joined at 1700000000000 ms plus 8 days, which is 2023-11-22 22:13:20 in UTC; the
    // text shows it eight hours ahead.
    EXPECT_EQ(labelText(invited.layout(), "bg.layout1.row3.joinTime"), "2023-11-23 06:13:20");
}

TEST_F(ClubMemberInfoDetailsTest, WithoutPartnerPrivilegeTheGroupRowAndPartnerButtonGo) {
    start();
    // The login owns club C, so the missing buttons are due to its card, which grants no partners,
    // and not to the viewer's role.
    enter(kClubC);
    loadMembers(kClubC);
    auto member = cached(kClubC, "61000001");
    ASSERT_NE(member, nullptr);
    ClubMemberInfoDetailsPanel& d = openDetails(kClubC, member);
    eng::Node* root = d.layout();
    EXPECT_FALSE(shown(root, "bg.layout1.row5"));
    EXPECT_FALSE(shown(root, "bg.head.partner"));
    EXPECT_TRUE(shown(root, "bg.layout1.row6.bg"));
    EXPECT_FALSE(shown(root, "bg.layout2.btnManagePartner"));
    const float rowStep = 56;
    // With the group row gone, the ban row has to move so that no hole is left.
    EXPECT_FLOAT_EQ(clubGetChildByRoute(root, "bg.layout1.row6")->getPositionY(), rowStep);
    auto x = [root](const char* route) { return clubGetChildByRoute(root, route)->getPositionX(); };
    // The two remaining buttons each move one place of 210 along, from the kick button's side
    // towards the partner button's place.
    EXPECT_FLOAT_EQ(x("bg.layout2.btnKick"), 315) << "in the vice-president button's place";
    EXPECT_FLOAT_EQ(x("bg.layout2.btnManageAdmin"), 525) << "in the partner button's place";
}

TEST_F(ClubMemberInfoDetailsTest, BanRemarkAndRecordsFollowedByTheTile) {
    start();
    ClubMemberInfoMembersNode& g = openGrid();
    const auto member = cached(kClubA, guidOf(9));
    ClubMemberInfoHeadNode* tile = g.tileOf(member);
    ASSERT_NE(tile, nullptr);
    tap(tile->bg());
    ASSERT_TRUE(detailsShown());
    // The dialog stays open under the remark editor, so this reference and the tile's are used
    // through the whole test.
    ClubMemberInfoDetailsPanel& d = *details();
    EXPECT_EQ(labelText(d.layout(), "bg.layout1.row6.banGame"), "正常游戏");
    tap(clubGetChildByRoute(d.layout(), "bg.layout1.row6.btnBanGame"));
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("club.banOrUnBanGame").empty(); }));
    // True asks for the ban, since the member was free to play until now.
    EXPECT_EQ(bodyOf(receivedOn("club.banOrUnBanGame")[0])["switchState"], true);
    // The text changes only after the peer has answered, so it is waited for; by then the tile has
    // to show the ban as well.
    ASSERT_TRUE(pumpUntil([&d] { return d.textOf("bg.layout1.row6.banGame") == "禁止游戏"; }));
    EXPECT_EQ(labelText(d.layout(), "bg.layout1.row6.btnBanGame.Label"), "解除");
    EXPECT_TRUE(shown(tile->layout(), "head.ban"));

    // A remark, then an empty one that clears it.
    for (const std::string text : {"  熟人  ", ""}) {
        tap(clubGetChildByRoute(d.layout(), "bg.layout1.row2.btnModifyMark"));
        ASSERT_TRUE(pumpUntil([] { return PanelManager::getInstance().getPanel("ClubMemberInfoModifyMarkPanel"); }));
        auto* editor = dynamic_cast<ClubMemberInfoModifyMarkPanel*>(
            PanelManager::getInstance().getPanel("ClubMemberInfoModifyMarkPanel"));
        ASSERT_TRUE(pumpUntil([editor] { return editor->isActive(); }));
        advance(0.1);
        type(editor->layout(), "bg.editBox", text);
        tap(clubGetChildByRoute(editor->layout(), "bg.btnConfrim"));
        // Wait for the editor to go, or the next round would find this one instead of a new panel.
        ASSERT_TRUE(pumpUntil([] { return !PanelManager::getInstance().getPanel("ClubMemberInfoModifyMarkPanel"); }));
    }
    const auto marks = receivedOn("club.changeMemberMark");
    ASSERT_EQ(marks.size(), 2u);
    // The spaces around the typed remark are cut before it is sent.
    EXPECT_EQ(bodyOf(marks[0])["mark"], "熟人");
    // An empty remark is sent like any other; that is how an old one is cleared.
    EXPECT_EQ(bodyOf(marks[1])["mark"], "");
    EXPECT_EQ(tile->shownText("mark"), "");
    EXPECT_EQ(d.textOf("bg.layout1.row2.mark"), "");

    tap(clubGetChildByRoute(d.layout(), "bg.layout2.btnManageAdmin"));
    ASSERT_TRUE(pumpUntil([&d] { return d.textOf("bg.layout2.btnManageAdmin.Label") == "取消管理员"; }));
    EXPECT_TRUE(pumpUntil([tile] { return clubIsVisible(tile->part("tag")); })) << "the tile shows the new role";

    tap(clubGetChildByRoute(d.layout(), "bg.layout2.btnRecord"));
    ASSERT_EQ(openedAs("ClubRecordPanel").size(), 1u);
    // The records screen is given the member's numeric code, 50000009, and not the guid text.
    EXPECT_EQ(openedAs("ClubRecordPanel")[0].params["userCode"], codeOf(9));
}

TEST_F(ClubMemberInfoDetailsTest, PickerStartsOnTheCurrentPartnerAndATapTakesItAway) {
    start();
    ClubMemberInfoMembersNode& g = openGrid();
    const auto member = cached(kClubA, guidOf(4));  // in partner 2's group
    g.showMemberDetais(member);
    ASSERT_TRUE(detailsShown());
    EXPECT_EQ(details()->textOf("bg.layout1.row5.partnerName"), "牌友2 (ID: 50000002)");
    tap(clubGetChildByRoute(details()->layout(), "bg.layout1.row5.btnGroup"));
    ASSERT_TRUE(pumpUntil([this] { return picker() && picker()->memberList().size() == 3; }))
        << "the login and partners 2 and 3";
    drawFrame();
    ClubMemberInfoGroupPanel& p = *picker();
    // The candidates are looked up by guid, as their order in the list is not part of the check.
    const auto current = std::find_if(p.memberList().begin(), p.memberList().end(),
                                      [](const auto& m) { return m->guid() == guidOf(2); });
    ASSERT_NE(current, p.memberList().end());
    EXPECT_EQ(p.choice(), ClubMemberInfoGroupPanel::Choice::PARTNER);
    EXPECT_TRUE(p.tileOf(*current)->isSelected());
    // Counting over all candidates shows that the current partner's tile is the only one selected.
    int marked = 0;
    for (const auto& m : p.memberList()) marked += p.tileOf(m)->isSelected() ? 1 : 0;
    EXPECT_EQ(marked, 1);

    // A tap on the selected tile takes the selection away without passing it to another, which
    // leaves the choice at NOBODY.
    tap(p.tileOf(*current)->bg());
    EXPECT_EQ(p.choice(), ClubMemberInfoGroupPanel::Choice::NOBODY);
    for (const auto& m : p.memberList()) EXPECT_FALSE(p.tileOf(m)->isSelected());
    tap(clubGetChildByRoute(p.layout(), "node.btnConfirm"));
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("club.changePartner").empty(); }));
    // Partner id 0 takes the member out of its group.
    EXPECT_EQ(bodyOf(receivedOn("club.changePartner")[0])["partnerId"], 0);
    ASSERT_TRUE(pumpUntil([this] { return picker() == nullptr; }));
    // The dialog underneath and the grid's tile both lose the partner's name once the picker has
    // closed.
    EXPECT_EQ(details()->textOf("bg.layout1.row5.partnerName"), "");
    EXPECT_EQ(g.tileOf(member)->shownText("parentPartner"), "");

    // A member in no group, confirmed untouched: nothing is sent.
    tap(clubGetChildByRoute(details()->layout(), "bg.layout1.row5.btnGroup"));
    ASSERT_TRUE(pumpUntil([this] { return picker() && picker()->memberList().size() == 3; }));
    tap(clubGetChildByRoute(picker()->layout(), "node.btnConfirm"));
    // The picker tells a partner taken away from a choice never made: the first sends a request,
    // the second only raises an alert. The count of requests therefore stays at 1.
    EXPECT_TRUE(alertShown(ClubMemberInfoGroupPanel::NOTHING_CHOSEN));
    EXPECT_EQ(receivedOn("club.changePartner").size(), 1u);
}

TEST_F(ClubMemberInfoDetailsTest, ARefusedCandidateListClosesThePickerOnConfirm) {
    // Started without the bed's start(), which has no way to pass the scripted reply that refuses
    // the candidate list.
    startClub(clubScenario(Json::array(), seeds()),
              Json::array({{{"path", "club.getSelectPartners"}, {"reply", {{"status", 1131}}}}}));
    enter(kClubA);
    loadMembers(kClubA);
    ClubMemberInfoGroupPanel::open(ClubManager::getInstance().findClub(kClubA)->root(), cached(kClubA, guidOf(9)));
    ASSERT_TRUE(pumpUntil([this] { return alertTexts().size() == 1; }));
    // The refusal alone leaves the picker open under the alert; it closes once the alert has been
    // confirmed.
    EXPECT_NE(picker(), nullptr);
    press(alertTexts()[0]);
    EXPECT_TRUE(pumpUntil([this] { return picker() == nullptr; }));
}

}  // namespace
