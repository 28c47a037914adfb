// Pushed invitations: a dialog for each, the seated player's single button, the cost line and
// joining at once; and the pictures of both invitation dialogs.
#include "club/views/invite/ClubInviteBed.h"

namespace {

// Builds pushed invitations and checks the dialogs they open, from the text of the cost line to
// the request that joining sends. push() makes a complete message whose room number, costs,
// payment type and game a test can choose; showPushInvite then opens one dialog for each message.
// invitations() lists the open ones in stack order, and value and shownAt read their rows and
// buttons. The last suite takes pictures of both invitation dialogs at two widths.
Json push(const std::string& code, Json costs, int paymentType = 30, const std::string& game = "phz") {
    Json room{{"code", code}, {"game", game}, {"ruleName", "二人一局"}, {"round", 8}, {"paymentType", paymentType}};
    // Null leaves the costs key out altogether, which is a different message from one with an
    // empty array.
    if (!costs.is_null()) room["costs"] = costs;
    return Json{{"userInfo", {{"avatar", ""}, {"nickName", "阿青"}}},
                {"roomInfo", room},
                {"clubInfo", {{"clubName", "湘江竞技馆"}, {"clubId", 800001}}}};
}

class ClubPushInviteTest : public ClubInviteBed {
protected:
    std::vector<ClubPushInviteJoinRoomPanel*> invitations() const {
        std::vector<ClubPushInviteJoinRoomPanel*> out;
        PanelManager& panels = PanelManager::getInstance();
        // Walks the panel stack from the bottom, so a later invitation has the higher index.
        for (const std::string& index : panels.getStackPanels()) {
            auto* p = dynamic_cast<ClubPushInviteJoinRoomPanel*>(panels.getPanel(index));
            // A panel that is closing is left out, so a dialog stops counting as soon as it starts
            // to close.
            if (p && !p->isClosing()) out.push_back(p);
        }
        return out;
    }
    static std::string value(BasePanel& p, int row) {
        return label(clubGetChildByRoute(p.layout(), "bg.details.row" + std::to_string(row) + ".value"));
    }
    static bool shownAt(BasePanel& p, const char* route) {
        return clubIsVisible(clubGetChildByRoute(p.layout(), route));
    }
};

TEST(ClubPushInviteCostTest, TheCostLineShowsTheLastGoldCostOrFree) {
    const Json gold{{"itemId", 19}, {"name", "金币"}, {"amount", 500}};
    const Json card{{"itemId", 2623}, {"name", "房卡"}, {"amount", 2}};
    const Json moreGold{{"itemId", 19}, {"name", "金币"}, {"amount", 800}};
    struct Case {
        Json costs;
        std::string text;
    };
    // No costs, an empty array and a text in place of the list all read as free. Costs without
    // gold give an empty line, not "免费". With two gold entries, 500 and then 800, the last one
    // wins, and a card after the gold does not displace it.
    for (const Case& c : {Case{nullptr, "免费"}, Case{Json::array(), "免费"}, Case{{card}, ""},
                          Case{{gold, card}, "金币*500"}, Case{{gold, moreGold}, "金币*800"}, Case{"junk", "免费"}})
        EXPECT_EQ(ClubPushInviteJoinRoomPanel::costText(c.costs), c.text) << c.costs;
    EXPECT_STREQ(ClubPushInviteJoinRoomPanel::gamePicture("vxhzmj"), "club/invite/7.png");
    // A game without a picture of its own falls back to 6.png.
    EXPECT_STREQ(ClubPushInviteJoinRoomPanel::gamePicture("unknown"), "club/invite/6.png");
}

TEST_F(ClubPushInviteTest, TwoPushesStackAndJoinNowJoinsAndCloses) {
    start();
    ClubInviteJoinRoomController::getInstance().showPushInvite(push("654321", Json::array()));
    // This cost has only an itemId that is not gold, so row 5 of its dialog is empty, while the
    // first push with its empty list shows "免费".
    ClubInviteJoinRoomController::getInstance().showPushInvite(push("777777", Json::array({{{"itemId", 2623}}})));
    ASSERT_TRUE(pumpUntil([this] { return invitations().size() == 2 && invitations()[1]->isActive(); }));
    advance(0.3);
    ClubPushInviteJoinRoomPanel& top = *invitations()[1];
    EXPECT_EQ(value(top, 1), "777777") << "the later one is on top";
    EXPECT_EQ(value(top, 3), "8局");
    // push() fills in payment type 30, which gives this text.
    EXPECT_EQ(value(top, 4), "桌主");
    EXPECT_EQ(value(top, 5), "");
    EXPECT_EQ(value(top, 6), "湘江竞技馆\nID: 800001");
    EXPECT_FALSE(shownAt(top, "bg.btnKnow"));
    tap(clubGetChildByRoute(top.layout(), "bg.btnLater"));
    // Closing the top dialog must leave the one beneath open and usable, since the join below is
    // made from it.
    ASSERT_TRUE(pumpUntil([this] { return invitations().size() == 1; }));
    ClubPushInviteJoinRoomPanel& first = *invitations()[0];
    EXPECT_EQ(value(first, 5), "免费");
    tap(clubGetChildByRoute(first.layout(), "bg.btnJoin"));
    EXPECT_TRUE(pumpUntil([this] { return invitations().empty(); })) << "closed at once";
    // The request is waited for by itself: the dialog goes away without telling whether the peer
    // has received anything.
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.join").empty(); }));
    EXPECT_EQ(bodyOf(receivedOn("room.join").back())["code"], "654321");
}

TEST_F(ClubPushInviteTest, ASeatedPlayerGetsOnlyIKnowAndBadInputDrawsNoCrash) {
    start();
    // The login must be seated before the push arrives, as this is what leaves the single button.
    seatAtDesk();
    // Carries no userInfo, clubInfo or costs, and a text where the payment type should be a
    // number. The dialog still opens, with row 4 empty and row 5 free.
    ClubInviteJoinRoomController::getInstance().showPushInvite(Json{{"roomInfo", {{"paymentType", "x"}}}});
    ASSERT_TRUE(pumpUntil([this] { return invitations().size() == 1 && invitations()[0]->isActive(); }));
    advance(0.3);
    ClubPushInviteJoinRoomPanel& p = *invitations()[0];
    EXPECT_TRUE(shownAt(p, "bg.btnKnow"));
    EXPECT_FALSE(shownAt(p, "bg.btnJoin"));
    EXPECT_FALSE(shownAt(p, "bg.btnLater"));
    EXPECT_EQ(value(p, 4), "") << "a payment type without a text";
    EXPECT_EQ(value(p, 5), "免费");
    tap(clubGetChildByRoute(p.layout(), "bg.btnKnow"));
    EXPECT_TRUE(pumpUntil([this] { return invitations().empty(); }));
    // Taking a seat through seatAtDesk sends no room.join either, so the list must be wholly
    // empty.
    EXPECT_TRUE(receivedOn("room.join").empty());
}

class ClubInviteScreensTest : public ClubPushInviteTest, public testing::WithParamInterface<float> {};

TEST_P(ClubInviteScreensTest, TheInviteDialogAndAPushedInvitation) {
    start(GetParam());
    openInvite();
    shoot("invite_dialog");
    // The first dialog is closed and gone before the push, so the second picture shows the
    // invitation without it.
    dialog()->destroy(true, true);
    ASSERT_TRUE(pumpUntil([this] { return dialog() == nullptr; }));
    ClubInviteJoinRoomController::getInstance().showPushInvite(
        push("654321", Json::array({{{"itemId", 19}, {"name", "金币"}, {"amount", 500}}})));
    ASSERT_TRUE(pumpUntil([this] { return invitations().size() == 1 && invitations()[0]->isActive(); }));
    shoot("invite_push");
}

// 1334 keeps the bed's usual frame; 1624 takes the branch in start() that sets the wider one.
INSTANTIATE_TEST_SUITE_P(Widths, ClubInviteScreensTest, testing::Values(1334.f, 1624.f));

}  // namespace
