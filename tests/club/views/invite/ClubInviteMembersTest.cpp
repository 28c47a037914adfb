// The invitation pages: the list token, the cool-down count from the server's time, players in
// a game, the tabs and an invitation sent from a seated desk.
#include "club/views/invite/ClubInviteBed.h"

namespace {

// Checks the pages of the invite dialog: how replies build the list, how each row shows its
// cool-down, and how an invitation and tab changes act on them. Some tests feed replies straight
// into onFriends, where exact tokens and times matter; others let the peer answer getFriends. The
// token decides whether a reply extends or replaces the list, and inviteTime with the server's
// time decides what a row's button shows. Rows are looked up by index through rowOf when they are
// read, as the table holds them only while they are in view.
class ClubInviteMembersTest : public ClubInviteBed {};

TEST_F(ClubInviteMembersTest, AReplyWithANewTokenReplacesTheListAndTheSameTokenExtendsIt) {
    start();
    ClubInviteJoinRoomMembersNode& page = *openInvite().page(1);
    const auto codes = [&page] {
        std::vector<int64_t> out;
        for (const Json& f : page.friends()) out.push_back(Record::toInt64(f["code"]).value_or(0));
        return out;
    };
    const auto row = [](int64_t code) { return Json{{"code", code}, {"nickName", "x"}, {"state", 1}}; };
    ASSERT_EQ(page.friends().size(), 20u) << "the first page from the peer";
    // Kept as a copy, because the replies below change the page's own token.
    const Json token = *page.token();
    struct Case {
        const char* what;
        Json reply;
        std::vector<int64_t> after;
    };
    // The cases build on each other and must stay in this order. The list goes from 20 codes to
    // 22, stays at 22, becomes {3}, then empty, then {4}.
    const std::vector<Case> cases = {
        {"same token: appended", {{"token", token}, {"friends", {row(1), row(2)}}}, {}},
        {"same token, no friends: kept", {{"token", token}}, {}},
        {"new token: replaced", {{"token", "other"}, {"friends", {row(3)}}}, {3}},
        {"no token is another token: emptied", Json::object(), {}},
        {"none again equals none: appended", {{"friends", {row(4)}}}, {4}},
    };
    std::vector<int64_t> expected = codes();
    expected.push_back(1);
    expected.push_back(2);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        page.onFriends(cases[i].reply);
        // The first two cases leave their after field unused: they expect the peer's 20 codes
        // followed by 1 and 2.
        if (i >= 2) expected = cases[i].after;
        EXPECT_EQ(codes(), expected) << cases[i].what;
    }
}

TEST_F(ClubInviteMembersTest, ThePeersListIsPagedAndRebuiltUnderANewTokenAtTheThirdPage) {
    start();
    ClubInviteJoinRoomMembersNode& page = *openInvite().page(1);
    const Json first = page.friends()[0];
    page.getFriends();
    ASSERT_TRUE(pumpUntil([&page] { return page.friends().size() == 40; }));
    const std::string token = *page.token();
    // The index sent is that of the last row held, 19 of 0 to 19, not the number of rows.
    EXPECT_EQ(bodyOf(receivedOn("club.getFriends").back())["index"], 19);
    page.getFriends();
    // The peer answers the third page under a new token, so the 40 rows held are dropped and the
    // reply's 20 take their place.
    ASSERT_TRUE(pumpUntil([&page, token] { return page.token() != token; }));
    EXPECT_EQ(page.friends().size(), 20u) << "the rebuilt list starts again";
    EXPECT_EQ(page.friends()[0], first);
    for (const Json& f : page.friends())
        if (f["code"] == kGamingCode) EXPECT_EQ(f["state"], 2);
}

TEST_F(ClubInviteMembersTest, TheCoolDownCountsFromTheServersTimeForNumbersAndTexts) {
    start();
    ClubInviteJoinRoomMembersNode& page = *openInvite().page(1);
    const int64_t now = TimeUtils::getServerTime();
    // inviteTime is in milliseconds while the server's time is in seconds. A negative argument
    // gives a time ahead of the server.
    const auto at = [now](int64_t secondsAgo) { return (now - secondsAgo) * 1000; };
    // The count is 60 less the seconds passed: 59 leave 1, whether sent as number or text, and 60
    // leave none, so the live button shows. A time an hour ahead is held at 60. The last row's
    // hour-old invitation has long run out, so only its state 2 turns the button grey.
    page.onFriends(Json{{"token", "t"},
                        {"friends",
                         {{{"code", 1}, {"state", 1}, {"inviteTime", at(59)}},
                          {{"code", 2}, {"state", 0}, {"inviteTime", std::to_string(at(59))}},
                          {{"code", 3}, {"state", 1}, {"inviteTime", at(60)}},
                          {{"code", 4}, {"state", 1}, {"inviteTime", at(-3600)}},
                          {{"code", 5}, {"state", 2}, {"inviteTime", at(3600)}}}}});
    advance(0.1);
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < 5; ++i) shown.push_back(buttonOf(page.rowOf(i)));
    EXPECT_EQ(shown, (std::vector<std::string>{"邀请(1)", "邀请(1)", "invite", "邀请(60)", "邀请"}))
        << "59 s back as number and text; 60 s back; an hour ahead reads as now; in a game";
    EXPECT_EQ(label(page.rowOf(4)->part("labelStatus")), "游戏中");
    // One more second brings the first two rows to 60 seconds passed, while the fourth is still
    // almost an hour ahead.
    advance(1.0);
    EXPECT_EQ(buttonOf(page.rowOf(0)), "invite");
    EXPECT_EQ(buttonOf(page.rowOf(1)), "invite");
    EXPECT_EQ(buttonOf(page.rowOf(3)), "邀请(60)") << "never above 60 while the server's clock is ahead";
    EXPECT_FALSE(page.rowOf(0)->isCounting()) << "the countdown ends with the cool-down";

    // The new token "u" replaces the five rows. The second entry has neither state nor inviteTime,
    // and must still give a row that can be invited.
    page.onFriends(
        Json{{"token", "u"}, {"friends", {{{"code", 6}, {"state", 9}, {"inviteTime", "soon"}}, {{"code", 7}}}}});
    advance(0.1);
    EXPECT_EQ(buttonOf(page.rowOf(0)), "invite") << "an unreadable time is long ago";
    EXPECT_EQ(label(page.rowOf(0)->part("labelStatus")), "离线") << "a state this client does not know";
    EXPECT_EQ(buttonOf(page.rowOf(1)), "invite");
}

TEST_F(ClubInviteMembersTest, AnInvitationStartsACoolDownThatRunsOnWhileTheTabIsHiddenAndScrolledAway) {
    start();
    // The desk comes first, because its room number goes into the dialog as the room to invite to.
    const std::string code = seatAtDesk();
    ASSERT_FALSE(code.empty());
    ClubInviteJoinRoomPanel& d = openInvite(Json{{"code", code}});
    ClubInviteJoinRoomMembersNode& page = *d.page(1);
    ASSERT_EQ(Record::toInt64(page.friends()[0]["code"]), kOtherCode);
    ClubInviteJoinRoomMemberItem* row = page.rowOf(0);
    ASSERT_EQ(buttonOf(row), "invite");
    tap(row->part("btnInvite"));
    // The toast marks the successful reply; only then are the request and the started count read.
    ASSERT_TRUE(pumpUntil([this] {
        const auto t = toasts();
        return std::find(t.begin(), t.end(), "已成功发送邀请") != t.end();
    }));
    EXPECT_EQ(bodyOf(receivedOn("club.inviteGame").back())["ucode"], kOtherCode);
    EXPECT_EQ(buttonOf(page.rowOf(0)), "邀请(60)");
    advance(3.0);  // the toast's time
    shoot("invite_members");

    // Taken before the tabs change, so that any further request of the first tab would show up in
    // the later comparison.
    const std::size_t all = friendAsks(0);
    d.changeTab(2);
    ASSERT_TRUE(pumpUntil([&d] { return d.page(2) && !d.page(2)->friends().empty(); }));
    EXPECT_FALSE(page.isVisible());
    advance(10.0);
    // Both pages have been built by now; going back and forth must show them again without
    // loading, so the second tab's single request stays the only one.
    d.changeTab(1);
    d.changeTab(2);
    d.changeTab(1);
    advance(0.6);
    EXPECT_EQ(friendAsks(0), all) << "tabs do not ask again";
    EXPECT_EQ(friendAsks(1), 1u);
    // The seconds left now, or a tick (half a second) ago.
    const auto left = [&page] {
        const int64_t sent = Record::toInt64(page.friends()[0]["inviteTime"]).value_or(0) / 1000;
        const int64_t now = 60 - (TimeUtils::getServerTime() - sent);
        // With 11 seconds passed, 49 and 50 are both accepted, since the label is renewed by ticks
        // and may lag behind the clock.
        return std::vector<std::string>{"邀请(" + std::to_string(now) + ")", "邀请(" + std::to_string(now + 1) + ")"};
    };
    const auto counts = [&left](const std::string& shown) {
        const auto ok = left();
        return std::find(ok.begin(), ok.end(), shown) != ok.end();
    };
    EXPECT_TRUE(counts(buttonOf(page.rowOf(0)))) << buttonOf(page.rowOf(0)) << ": the hidden page's count went on";
    // Rules out a count that was started afresh when the page was shown again.
    EXPECT_NE(buttonOf(page.rowOf(0)), "邀请(60)");

    // Scrolled away and back, the row is filled again from the kept time.
    const eng::Vec2 shownAt = page.table()->getContentOffset();
    const eng::Vec2 min = page.table()->minContainerOffset();
    const eng::Vec2 max = page.table()->maxContainerOffset();
    // Jumps to the end opposite the one shown now, so the test need not know which bound is the
    // top of the list.
    page.table()->setContentOffset({0, shownAt.y == min.y ? max.y : min.y});
    advance(0.6);
    EXPECT_EQ(page.rowOf(0), nullptr) << "scrolled out of view";
    page.table()->setContentOffset(shownAt);
    advance(0.6);
    EXPECT_TRUE(counts(buttonOf(page.rowOf(0)))) << buttonOf(page.rowOf(0));
}

TEST_F(ClubInviteMembersTest, ClosingTheWaitingRoomClosesTheInviteDialog) {
    start();
    // The waiting room is up before the dialog opens, so that its closing has an open dialog to
    // take along.
    PanelManager::getInstance().createPanel(LobbyRoomController::ROOM_PANEL);
    ASSERT_TRUE(pumpUntil([] { return PanelManager::getInstance().getPanel("RoomPanel") != nullptr; }));
    openInvite();
    PanelManager::getInstance().getPanel("RoomPanel")->destroy(true, true);
    EXPECT_TRUE(pumpUntil([this] { return dialog() == nullptr; }));
}

}  // namespace
