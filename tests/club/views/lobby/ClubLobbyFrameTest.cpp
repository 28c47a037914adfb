// The club lobby's frame against the peer: entered from the lobby's club button, its top bar
// (club card, switcher, balances, month-card countdown, right buttons) and bottom bar, the
// switch to another club in place, the help page, and the pictures of both clubs on a narrow
// and a wide screen.
#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/views/lobby/ClubLobbyBed.h"
#include "core/event/EventUtils.h"
#include "core/util/TimeUtils.h"

namespace {

// Checks the lobby's frame by driving it as a player would, with taps, club switches and server
// pushes, then reading labels, positions and the requests the peer received. Each test begins with
// startLobby, which enters club A, and most go on to switchTo club B, where the login has other
// rights and the club another mode. A switch replaces the top and bottom bars, so their nodes are
// looked up again after it. Countdown checks call useVirtualClock before any card time is set, so
// that stepping frames moves the server's seconds too.
class ClubLobbyFrameTest : public ClubLobbyBed {
protected:
    // The installed clock captures the fixture and reads its director, so it has to be dropped
    // before the base class takes the bed down.
    void TearDown() override {
        TimeUtils::setDeviceClock(nullptr);
        ClubLobbyBed::TearDown();
    }
    // From here on the device's seconds are those of the test's virtual clock, and the server's
    // follow them: a reply stamped with the peer's wall clock would set the server time back
    // by the virtual seconds stepped since.
    void useVirtualClock() {
        // A failed ASSERT in this helper leaves only the helper, and the calling test runs on.
        ASSERT_TRUE(pumpUntil(streamAnswered));
        peer->keepClientClocks();
        // The start is read before the clock is replaced and is captured by value. From then on
        // the time is that start plus the whole virtual seconds since base: 1.05 seconds stepped
        // count as 1.
        const int64_t start = TimeUtils::deviceTime();
        const double base = director().getTotalTime();
        TimeUtils::setDeviceClock(
            [this, start, base] { return start + static_cast<int64_t>(director().getTotalTime() - base); });
    }
    std::shared_ptr<Club> live(int64_t id) { return ClubManager::getInstance().findClub(id); }
    // Gives the live club a month card that ends that many seconds from the server's now.
    void cardEndsIn(int64_t id, int64_t seconds) {
        // The card's end is in milliseconds while the server time is in seconds, hence the factor
        // of 1000.
        live(id)->updateRoot(
            {{"monthCard", {{"itemName", "初级月卡"}, {"expireTime", (TimeUtils::getServerTime() + seconds) * 1000}}}});
    }
    std::vector<Json> subscribes(bool on) {
        std::vector<Json> out;
        for (const auto& r : receivedOn("club.switchSubscribe")) {
            const Json body = bodyOf(r);
            // A body without switchState falls back to the opposite of what is asked, so it never
            // counts. Requests for other clubs are left out too.
            if (body.value("switchState", !on) == on && body.value("clubId", Json()) == kClubA) out.push_back(body);
        }
        return out;
    }
    size_t infosAsked(int64_t id) {
        size_t n = 0;
        // A body without a clubId yields null, which equals no id.
        for (const auto& r : receivedOn("club.getClubInfo")) n += bodyOf(r).value("clubId", Json()) == id ? 1 : 0;
        return n;
    }
};

TEST_F(ClubLobbyFrameTest, JourneyFromTheClubButtonToTheOtherClubAndTheHelpPage) {
    startLobby();
    EXPECT_EQ(subscribes(true).size(), 7u) << "the club's seven push subjects";
    EXPECT_EQ(infosAsked(kClubA), 1u);
    ASSERT_NE(bottom(), nullptr);
    EXPECT_EQ(top()->getLocalZOrder(), ClubLobbyPanel::BAR_Z_ORDER);
    EXPECT_EQ(bottom()->getLocalZOrder(), ClubLobbyPanel::BAR_Z_ORDER);
    EXPECT_EQ(text("left.bg.labelClubName"), "湘江竞技馆");
    EXPECT_EQ(text("left.bg.labelClubId"), "竞技馆ID:800001");
    ASSERT_TRUE(live(kClubA));
    EXPECT_FALSE(live(kClubA)->get("clientTemplates", Json::array()).empty())
        << "the club's templates are converted when its data arrives";

    // The lobby panel has to survive the switch while its bars are replaced. The two old bar
    // pointers serve afterwards only for comparison and as listener tags; nothing is called
    // through them.
    ClubLobbyPanel* panel = lobby();
    const ClubLobbyTopNode* oldTop = top();
    const ClubLobbyBottomNode* oldBottom = bottom();
    switchTo(kClubB);
    EXPECT_EQ(lobby(), panel) << "the same lobby, rebuilt in place";
    EXPECT_EQ(infosAsked(kClubB), 1u) << "one re-entry";
    EXPECT_NE(top(), oldTop);
    EXPECT_EQ(bottom()->club().value("clubId", Json()), kClubB);
    // The replaced bars must have given up their listeners, or a club event would still be
    // delivered for nodes that are no longer shown.
    EXPECT_FALSE(EventUtils::hasListener(EventTag(oldTop), clubEventConfig::UPDATE_CLUB));
    EXPECT_FALSE(EventUtils::hasListener(EventTag(oldBottom), clubEventConfig::UPDATE_JOIN_ASK_HINT));
    EXPECT_TRUE(EventUtils::hasListener(EventTag(top()), clubEventConfig::UPDATE_CLUB));
    // The long name keeps seven characters before the dots.
    EXPECT_EQ(text("left.bg.labelClubName"), "岳麓书院棋牌会...");

    // The help page is recognised by the address written to standard output, so the capture has to
    // be running before the tap and is read right after it.
    testing::internal::CaptureStdout();
    tap(topPart("right.btnHelp"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("http://127.0.0.1:8080/Client/Help/index?category=2"), std::string::npos) << log;
    EXPECT_EQ(log.find("No help host is set"), std::string::npos);

    tap(topPart("right.btnBack"));
    EXPECT_TRUE(pumpUntil([this] { return lobby() == nullptr; }));
}

TEST_F(ClubLobbyFrameTest, TheCardTheSwitcherAndTheRightButtons) {
    startLobby();
    EXPECT_EQ(text("left.bg.labelClubOwner"), "馆长:潇湘夜雨...") << "four characters on the card";
    ListItem* own = row(kClubA);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isSelected());
    EXPECT_FALSE(row(kClubB)->isSelected());
    // The cast is unchecked: the row's layout must have a child of this name and it must be a
    // label.
    auto ownerLine = [](ListItem* r) {
        return static_cast<eng::Label*>(r->layout()->getChildByName("clubOwnerName"))->getString();
    };
    EXPECT_EQ(ownerLine(own), "馆长:潇湘夜雨人") << "whole in the switcher";
    EXPECT_EQ(ownerLine(row(kClubB)), "馆长:麓山主人");
    // Rows: both clubs, the join row, then the create row while one more club may be made.
    EXPECT_EQ(top()->listView()->getItems().size(), 4u);
    // With the limit at one club the create row goes, leaving the two club rows and the join row.
    // The event is sent by hand after the new setting so that the open bar redoes its rows.
    ClubManager::getInstance().initSetting({{"operationModes", {1, 2}}, {"maxClubs", 1}});
    EventUtils::dispatchEvent(clubEventConfig::CHANGE_CLUB_LIST);
    EXPECT_EQ(top()->listView()->getItems().size(), 3u) << "no create row past the limit";

    // The selected row only closes the drop-down.
    top()->showClubList();
    drawFrame();
    tap(row(kClubA));
    EXPECT_FALSE(top()->isClubListShown());
    // Still the single request from entering: tapping the club already shown does not enter it
    // again.
    EXPECT_EQ(infosAsked(kClubA), 1u);

    // A partner: four buttons 80 apart from the back button leftwards.
    const float back = centreX(topPart("right.btnBack"));
    EXPECT_TRUE(topPart("right.btnGroup")->isVisible());
    EXPECT_FLOAT_EQ(centreX(topPart("right.btnGroup")), back - 240);
    switchTo(kClubB);
    EXPECT_FALSE(topPart("right.btnGroup")->isVisible()) << "a plain member";
    EXPECT_FLOAT_EQ(centreX(topPart("right.btnBack")), back);
    EXPECT_FLOAT_EQ(centreX(topPart("right.btnInvite")), back - 160) << "no gap";
}

TEST_F(ClubLobbyFrameTest, BalancesOfACostClubFollowTheItemPushes) {
    startLobby();
    ASSERT_TRUE(topPart("center")->isVisible());
    // The left label takes the count of item 19 and the right one that of item 2623. The push
    // travels over the stream, so the test pumps until both labels have changed.
    peer->push("item.flushUserItems", Json{{"itemList",
                                            {{{"itemId", 19}, {"num", 1234}, {"userGoodsId", 91}},
                                             {{"itemId", 2623}, {"num", 56}, {"userGoodsId", 92}}}}}
                                          .dump());
    EXPECT_TRUE(pumpUntil([this] { return text("center.l.label") == "1234" && text("center.r.label") == "56"; }));
    switchTo(kClubB);
    EXPECT_FALSE(topPart("center")->isVisible()) << "a month-card club shows no balances";
}

TEST_F(ClubLobbyFrameTest, TheMonthCardCountdown) {
    startLobby();
    // The clock is swapped before club B's bar is built, so the bar counts in virtual seconds from
    // its start.
    useVirtualClock();
    switchTo(kClubB);
    // Fetched after the switch, since the switch builds a new bar. The card changes below update
    // that same node, so the pointer stays good to the end.
    eng::Node* bar = topPart("monthCardInfo");
    EXPECT_TRUE(bar->isVisible()) << "the seeded card ends in two days";
    EXPECT_TRUE(top()->isMonthCardRefreshing());

    // Three days and an hour is still too early for the bar, while exactly three days shows it. No
    // frame is stepped between setting the card and reading the bar, so the remaining time is
    // exact.
    cardEndsIn(kClubB, 3 * 86400 + 3600);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(top()->isMonthCardRefreshing());
    cardEndsIn(kClubB, 3 * 86400);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(text("monthCardInfo.label"), "初级月卡 剩余时间 3天, 请注意及时续费加时");
    const float textWidth = top()->labelNamed("monthCardInfo.label")->getContentSize().width;
    // The background is sized from the text, with 56 added to its width, so it has to be measured
    // again whenever the text changes.
    EXPECT_FLOAT_EQ(topPart("monthCardInfo.bg")->getContentSize().width, textWidth + 56);

    // Below a day the text turns into a clock: 3605 seconds are 1 hour and 5 seconds.
    cardEndsIn(kClubB, 3605);
    EXPECT_EQ(text("monthCardInfo.label"), "初级月卡 剩余时间 01:00:05, 请注意及时续费加时");
    advance(1.05);
    EXPECT_EQ(text("monthCardInfo.label"), "初级月卡 剩余时间 01:00:04, 请注意及时续费加时");
    // About six seconds have now passed since the card was set: 3605 - 6 = 3599, which is 59:59,
    // and the hours are dropped once they reach zero.
    advance(5.0);
    EXPECT_EQ(text("monthCardInfo.label"), "初级月卡 剩余时间 59:59, 请注意及时续费加时");

    // Pushed into the cost mode while it counts down: hidden and stopped.
    live(kClubB)->updateRoot({{"operationMode", 1}});
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(top()->isMonthCardRefreshing());
}

TEST_F(ClubLobbyFrameTest, ACardTapClearsTheExpiryDotForGood) {
    startLobby();
    EXPECT_FALSE(topPart("left.redDot")->isVisible()) << "a cost club has no card";
    switchTo(kClubB);
    ASSERT_TRUE(topPart("left.redDot")->isVisible()) << "the card ends within five days";
    eng::Node* card = topPart("left.bg");
    // The point is given in the card's own coordinates and has to be turned into world coordinates
    // for the tap.
    hd_->tap(card->convertToWorldSpace({150, 40}));
    advance(0.15);
    ASSERT_EQ(openedAs("ClubClubInfoPanel").size(), 1u);
    EXPECT_EQ(openedAs("ClubClubInfoPanel")[0].params["club"]["clubId"], kClubB);
    EXPECT_FALSE(topPart("left.redDot")->isVisible());
    // One day is well inside the five-day limit that lit the dot before, so only the remembered
    // tap keeps it dark.
    cardEndsIn(kClubB, 86400);
    EXPECT_FALSE(topPart("left.redDot")->isVisible()) << "the card again near its end raises no hint";
}

TEST_F(ClubLobbyFrameTest, RecordsWithoutModeCardOrHeadAndWithTextTimes) {
    startLobby();
    useVirtualClock();
    // This record has an id and a name and nothing else, so the bar must manage without a mode, a
    // card, an owner or a head picture.
    ClubManager::getInstance().addClub({{"clubId", 800009}, {"clubName", "无名"}});
    Json props{{"clubs", Json::array()}, {"club", live(800009)->root()}};
    auto made = std::make_unique<ClubLobbyTopNode>(props);
    // A second top bar is put on the lobby beside its own. The lobby takes ownership and made is
    // empty after the move, so only the returned reference may be used, and only until the bar is
    // removed.
    ClubLobbyTopNode& bar = lobby()->addChild(std::move(made), 20);
    drawFrame();
    EXPECT_TRUE(clubGetChildByRoute(bar.layout(), "center")->isVisible()) << "no mode counts as the cost mode";
    EXPECT_FALSE(clubGetChildByRoute(bar.layout(), "monthCardInfo")->isVisible());
    live(800009)->updateRoot({{"operationMode", 2}});
    EXPECT_FALSE(clubGetChildByRoute(bar.layout(), "monthCardInfo")->isVisible()) << "no card, no bar";
    // An end time that is no number counts as expired; the bar is still shown.
    live(800009)->updateRoot({{"monthCard", {{"itemName", "月卡"}, {"expireTime", "oops"}}}});
    EXPECT_EQ(bar.labelNamed("monthCardInfo.label")->getString(), "月卡 剩余时间 已到期, 请注意及时续费加时");
    // An end time sent as decimal text is read like a number: 90 seconds ahead gives 01:30.
    live(800009)->updateRoot(
        {{"monthCard",
          {{"itemName", "月卡"}, {"expireTime", std::to_string((TimeUtils::getServerTime() + 90) * 1000)}}}});
    EXPECT_EQ(bar.labelNamed("monthCardInfo.label")->getString(), "月卡 剩余时间 01:30, 请注意及时续费加时");
    bar.removeFromParent();
}

TEST_F(ClubLobbyFrameTest, BottomBarOnANarrowScreen) {
    startLobby();
    const char* buttons[] = {"node.btnPlayWaySettings", "node.btnMembers", "node.btnRecords", "node.btnStart"};
    // The four buttons stand 311 apart, from -467 to 466. The comparison is exact, so the one unit
    // by which the row is off symmetry matters.
    const float xs[] = {-467, -156, 155, 466};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(centreX(bottomPart(buttons[i])), xs[i]) << buttons[i];
    EXPECT_TRUE(bottomPart(buttons[0])->isVisible()) << "the president";
    EXPECT_FLOAT_EQ(bottomPart("node.bg")->getContentSize().width, 1334);

    // A join request for the shown club lights the dot; one for another club does not.
    EXPECT_FALSE(bottom()->isHintShown());
    // The payload does carry a hint, so it is the club id alone that keeps the dot dark.
    EventUtils::dispatchEvent(clubEventConfig::UPDATE_JOIN_ASK_HINT, {{"clubId", kClubB}, {"joins", {{"hint", true}}}});
    EXPECT_FALSE(bottom()->isHintShown());
    // The join request's push reaches only a stream subscribed to the club's subjects.
    ASSERT_TRUE(pumpUntil([this] { return subscribes(true).size() == 7; }));
    EXPECT_EQ(otherAsks("club.joinClub", {{"clubId", kClubA}})["result"], 0);
    EXPECT_TRUE(pumpUntil([this] { return bottom()->isHintShown(); }));

    switchTo(kClubB);
    EXPECT_FALSE(bottomPart(buttons[0])->isVisible()) << "a plain member";
    // Unlike the top bar's right buttons, these do not close up: the hidden settings button leaves
    // its place empty and the other three stay where they were.
    for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(centreX(bottomPart(buttons[i])), xs[i]) << buttons[i];
}

TEST_F(ClubLobbyFrameTest, BottomBarOnAWideScreen) {
    startLobby(1624);
    const char* buttons[] = {"node.btnPlayWaySettings", "node.btnMembers", "node.btnRecords", "node.btnStart"};
    // The wider screen spreads the same buttons to steps of 408 around the middle.
    const float xs[] = {-612, -204, 204, 612};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(centreX(bottomPart(buttons[i])), xs[i]) << buttons[i];
    EXPECT_FLOAT_EQ(bottomPart("node.bg")->getContentSize().width, 1624);
}

// The pictures a player sees: each club with its drop-down open, on both screens.
class ClubLobbyPictureTest : public ClubLobbyFrameTest, public testing::WithParamInterface<float> {};

TEST_P(ClubLobbyPictureTest, BothClubsWithTheSwitcherOpen) {
    const float width = GetParam();
    startLobby(width);
    // The width goes through int so that the picture is named club_a_1334; a float would add its
    // decimals to the name.
    const std::string w = std::to_string(static_cast<int>(width));
    shoot("club_a_" + w);
    top()->showClubList();
    shoot("club_a_list_" + w);
    // Closed before the switch, so that the first picture of club B is taken without the
    // drop-down.
    top()->hideClubList();
    switchTo(kClubB);
    shoot("club_b_" + w);
    top()->showClubList();
    shoot("club_b_list_" + w);
}

// Only the TEST_P case runs once per width. The TEST_F cases above belong to the base fixture and
// are not repeated.
INSTANTIATE_TEST_SUITE_P(Widths, ClubLobbyPictureTest, testing::Values(1334.f, 1624.f));

}  // namespace
