// The club lobby's floor list and the panel around it: rows for members and admins, the floor
// selected for an unknown id, clipped names, switching floors and tapping the selected one; the
// floor's notice on the marquee, a floor push that keeps the desks, and the alert when the shown
// club is taken away (and none for another club).
#include "club/ClubLocalize.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/views/lobby/ClubLobbyDeskBed.h"
#include "engine/draw/Label.h"

namespace {

class ClubLobbyFloorsTest : public ClubLobbyDeskBed {
protected:
    // A floor list of its own for a club record, on the lobby's scene.
    ClubLobbyPlayWayNode& floorList(const Json& club, const Json& playWayId) {
        auto node = std::make_unique<ClubLobbyPlayWayNode>(Json{{"club", club}, {"playWayId", playWayId}});
        return lobby()->addChild(std::move(node), 1000);
    }
    static Json named(const char* id, const char* name) { return Json{{"playWayId", id}, {"playWayName", name}}; }
    static std::string nameOf(const ListButton& row) {
        for (const auto& child : row.getChildren()) {
            auto* l = dynamic_cast<eng::Label*>(child.get());
            if (l && l->getPositionX() > 60) return l->getString();
        }
        return "<none>";
    }
};

TEST_F(ClubLobbyFloorsTest, RowsForMembersAndAdminsAndTheFloorThatIsSelected) {
    startDesks();
    struct Case {
        const char* what;
        int64_t club;  // A: the login is its president; B: a plain member
        Json floors;
        Json playWayId;
        int rows;
        bool addRow;
        int selected;  // position of the selected row, -1 for none
    };
    const Json three = {named("f1", "一楼"), named("f2", "二楼"), named("f3", "三楼")};
    const Case cases[] = {
        {"a member, no floors", kClubB, Json::array(), nullptr, 0, false, -1},
        {"an admin, no floors", kClubA, Json::array(), "f1", 0, true, -1},
        {"the floor asked", kClubA, three, "f2", 3, true, 1},
        {"an unknown floor", kClubB, three, "gone", 3, false, 0},
        {"no floor asked", kClubB, three, nullptr, 3, false, 0},
        {"floors of something else", kClubB, {1, "x", named("f9", "九楼")}, "f9", 1, false, 0},
    };
    for (const Case& c : cases) {
        ClubLobbyPlayWayNode& list = floorList({{"clubId", c.club}, {"playWays", c.floors}}, c.playWayId);
        ASSERT_EQ(static_cast<int>(list.buttons().size()), c.rows) << c.what;
        EXPECT_EQ(list.addRow() != nullptr, c.addRow) << c.what;
        EXPECT_EQ(list.listView()->getItems().size(), list.buttons().size() + (c.addRow ? 1 : 0)) << c.what;
        ListButton* expected = c.selected < 0 ? nullptr : list.buttons()[static_cast<std::size_t>(c.selected)];
        EXPECT_EQ(list.selectedItem(), expected) << c.what;
        for (ListButton* row : list.buttons()) EXPECT_EQ(row->isSelected(), row == expected) << c.what;
        list.removeFromParent();
    }
    // Names: six characters whole, seven cut to six and "...".
    ClubLobbyPlayWayNode& list =
        floorList({{"clubId", kClubA}, {"playWays", {named("a", "六个字的楼层"), named("b", "七个字的楼层名")}}}, "a");
    EXPECT_EQ(nameOf(*list.buttons()[0]), "六个字的楼层");
    EXPECT_EQ(nameOf(*list.buttons()[1]), "七个字的楼层...");
    EXPECT_EQ(nameOf(*list.addRow()), ClubLocalize::format("新增${playWayAlias}"));
    EXPECT_EQ(nameOf(*list.addRow()), "新增楼层");
}

TEST_F(ClubLobbyFloorsTest, SwitchingFloorsAndTappingTheSelectedOne) {
    startDesks();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], (Json{{"clubId", kClubA}, {"playWayId", "pwA1"}, {"content", "一楼的公告"}}));
    ASSERT_EQ(floors()->buttons().size(), 3u);
    EXPECT_EQ(floors()->selectedItem(), floorRow(0));

    tap(floorRow(0));
    advance(0.5);
    EXPECT_TRUE(bodiesOn("club.getDeskInfos").empty()) << "the selected floor again asks nothing";
    EXPECT_EQ(notices.size(), 1u);

    tap(floorRow(1));
    ASSERT_TRUE(pumpUntil([this] { return desks()->playWayId() == "pwA2"; }));
    EXPECT_EQ(floors()->selectedItem(), floorRow(1));
    EXPECT_TRUE(floorRow(1)->isSelected());
    EXPECT_FALSE(floorRow(0)->isSelected());
    EXPECT_EQ(ClubManager::getInstance().getDefaultPlayWayId(), std::optional<std::string>("pwA2"));
    ASSERT_EQ(bodiesOn("club.getDeskInfos").size(), 1u);
    EXPECT_EQ(bodiesOn("club.getDeskInfos")[0]["index"], -1);
    EXPECT_EQ(notices.back()["content"], "二楼的公告");

    tap(floors()->addRow());
    ASSERT_FALSE(openedAs("ClubCreatePlayWayPanel").empty());
    EXPECT_EQ(openedAs("ClubCreatePlayWayPanel")[0].params["clubId"], kClubA);

    // Re-announced after half a second, from the default floor.
    lobby()->pushPlayWayNotice();
    advance(0.3);
    const std::size_t before = notices.size();
    advance(0.3);
    ASSERT_EQ(notices.size(), before + 1);
    EXPECT_EQ(notices.back()["playWayId"], "pwA2");
}

TEST_F(ClubLobbyFloorsTest, AFloorPushRebuildsTheRowsAndKeepsTheDesksAndLosingTheClubAlerts) {
    startDesks();
    const ClubLobbyDeskListNode* shownDesks = desks();
    const Json saved = otherAsks(
        "club.savePlayWay", {{"clubId", kClubA}, {"playWayId", "pwA2"}, {"playWayName", "新二楼"}, {"notice", "x"}});
    EXPECT_NE(saved.value("result", -1), 0) << "a plain member may not";
    ClubManagerClubController::getInstance().sendSavePlayWay(
        {{"clubId", kClubA}, {"playWayId", "pwA2"}, {"playWayName", "新二楼"}, {"notice", "新公告"}});
    ASSERT_TRUE(pumpUntil([this] { return floors() && floors()->selectedItem() == floorRow(1); }));
    EXPECT_EQ(Record::text(floorRow(1)->playWay(), "playWayName"), "新二楼");
    EXPECT_EQ(desks(), shownDesks) << "the desks stay";
    EXPECT_EQ(desks()->playWayId(), "pwA1");

    // Club B goes: no alert in club A. Then the shown club is dismissed, and its push arrives.
    ClubManager::getInstance().deleteClub(kClubB);
    advance(0.3);
    EXPECT_EQ(alertWith(ClubLocalize::format("离开当前所在${clubAlias}")), nullptr);
    const std::size_t lists = receivedOn("club.getClubList").size();
    peer->clubRequestAs(kUserId, "club.getVerifyCode", Json::object());
    ASSERT_EQ(peer->clubRequestAs(kUserId, "club.dismissClub", {{"clubId", kClubA}, {"verifyCode", 482913}})
                  .body.value("result", -1),
              0);
    const std::string left = "离开当前所在竞技馆";
    ASSERT_TRUE(pumpUntil([&] { return alertWith(left) != nullptr; }));
    press(left);
    ASSERT_TRUE(pumpUntil([&] { return receivedOn("club.getClubList").size() > lists; }))
        << "the clubs are entered anew";
}

}  // namespace
