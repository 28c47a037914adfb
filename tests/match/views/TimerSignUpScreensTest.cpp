// The timed match's sign-up screens against the peer's demo world: the fee choice by what the
// player holds, coins arriving while the screen is open, a limit that keeps the grey button, a
// free sign-up without a fee id, the sign-up and quit with the countdown to the start, the fee
// help, the details' award rows, history texts and share, and the clash box.
#include "common/controller/ItemController.h"
#include "core/event/EventUtils.h"
#include "engine/draw/Label.h"
#include "engine/draw/RichText.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchScreensBed.h"
#include "match/views/panel/timer/TimerFeeColours.h"
#include "match/views/panel/timer/TimerMatchSelectSignUpCostPanel.h"
#include "match/views/panel/timer/TimerSignUpDetailPanel.h"
#include "match/views/panel/timer/TimerSignUpDetailRewardItem.h"
#include "match/views/panel/timer/TimerSignUpPanel.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "support/ServedPictures.h"

namespace {

namespace M = MatchEventConfig;

// Helpers shared by the tests below. The static ones look the TimerSignUpPanel up again on each
// call instead of keeping a pointer, so they follow a screen that is closed and opened again, as
// the sharing test does.
class TimerSignUpScreensTest : public MatchScreensBed {
protected:
    TimerMatchController& timer() { return TimerMatchController::getInstance(); }
    // Asks the controller for the room's sign-up info and waits until the panel is active, since a
    // panel that merely exists may not be ready for taps. Balances and extra world data are set
    // before this call. It returns void because ASSERT_TRUE can only be used in a function without
    // a return value; a failure leaves this helper, not the calling test.
    void openSignUp(const std::string& roomId) {
        timer().getSignUpInfo(roomId, std::nullopt);
        ASSERT_TRUE(pumpUntil([] {
            const BasePanel* p = panel("TimerSignUpPanel");
            return p && p->isActive();
        }));
        advance(0.5);
    }
    static eng::Node* signUp(const std::string& path) { return nodeOf("TimerSignUpPanel", path); }
    // The panel is cast and dereferenced without a check, so call this only after openSignUp and
    // before the panel is destroyed.
    static TimerSignUpPanel& screen() { return *static_cast<TimerSignUpPanel*>(panel("TimerSignUpPanel")); }
    // The node must be a Label, because the result of the cast is used directly.
    static eng::Color4B colourOf(eng::Node* node) { return dynamic_cast<eng::Label*>(node)->getTextColor(); }
};

TEST_F(TimerSignUpScreensTest, OfThreeFeesTheFirstAffordableIsChosenAndCoinsArrivingMakeAChoicePayable) {
    start();
    // The room's fees are, by index, 50 V币, 999999 coins and 100 coins. With 1000 coins index 2 is
    // the first one that can be paid.
    setCoins(1000);
    openSignUp("timer-phz-fees");
    // V币 50 and 999999 coins are beyond the player; 100 coins are not.
    EXPECT_EQ(screen().curClickData->index, 2);
    EXPECT_EQ(textOf(signUp("rightnode/costlab")), "100金币");
    EXPECT_EQ(colourOf(signUp("rightnode/costlab")), TimerFeeColours::FIT);
    // The list button belongs to a room with a choice of fees; the free room further down hides
    // it.
    EXPECT_TRUE(signUp("rightnode/costlistBtn")->isVisible());
    EXPECT_TRUE(signUp("rightnode/signupBtn")->isVisible());
    EXPECT_FALSE(signUp("rightnode/helpBtn")->isVisible());
    EXPECT_FALSE(screen().costPanel->isVisible()) << "the list hides once it has chosen";
    shoot("timer_signup_fees");

    // The list opened and the second fee chosen: red, the help shows, the grey button explains.
    tapNode(signUp("rightnode/costlistBtn"));
    ASSERT_TRUE(screen().costPanel->isVisible());
    shoot("timer_signup_feelist");
    // costListItem counts from 0 like curClickData->index, so this taps the fee of 999999 coins.
    tapNode(screen().costPanel->costListItem[1]);
    EXPECT_EQ(screen().curClickData->index, 1);
    EXPECT_EQ(colourOf(signUp("rightnode/costlab")), TimerFeeColours::SHORT);
    EXPECT_TRUE(signUp("rightnode/helpBtn")->isVisible());
    EXPECT_TRUE(signUp("rightnode/signupGrayBtn")->isVisible());
    EXPECT_FALSE(signUp("rightnode/signupBtn")->isVisible());
    // The grey button still takes taps: it answers with the reason instead of signing up.
    tapNode(signUp("rightnode/signupGrayBtn"));
    advance(0.5);
    EXPECT_TRUE(alertShown(TimerSignUpPanel::SHORT_TEXT));

    // Coin gold arrives: the same choice becomes payable without a touch.
    setCoins(1000000);
    // No node is tapped between the new balance and the checks. 1000000 covers the 999999 of the
    // chosen fee, so isFit turns true, the label changes colour and the normal button returns.
    advance(0.1);
    EXPECT_EQ(screen().curClickData->index, 1);
    EXPECT_TRUE(screen().curClickData->isFit);
    EXPECT_EQ(colourOf(signUp("rightnode/costlab")), TimerFeeColours::FIT);
    EXPECT_TRUE(signUp("rightnode/signupBtn")->isVisible());
}

TEST_F(TimerSignUpScreensTest, ThePagesShowThePicturesThePeerServes) {
    start();
    openSignUp("timer-phz-seven");
    auto* pages = dynamic_cast<eng::PageView*>(signUp("leftads/adsPageview"));
    // The null test comes first, so a missing page view fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(pages && pages->getPageCount() == 2u);
    const std::string base = peerHttp->baseUrl() + "/pictures/timer_signup_";
    // The pictures come from the peer over HTTP and arrive some time after the panel is active, so
    // the textures are polled. Page 0 shows the picture ending in 1.png and page 1 the one ending
    // in 2.png. On a timeout the message prints what page 0 shows.
    EXPECT_TRUE(pumpUntil([&] {
        return test_support::showsDownloaded(pages->getPage(0)->getChildByName("picture"), base + "1.png") &&
               test_support::showsDownloaded(pages->getPage(1)->getChildByName("picture"), base + "2.png");
    })) << test_support::textureOf(pages->getPage(0)->getChildByName("picture"));
    shoot("timer_signup_served");
}

// When nothing can be paid the choice falls back to index 0, so the label still names a fee, in
// the SHORT colour and with the help button beside it.
TEST_F(TimerSignUpScreensTest, WithNoFeeAffordableTheFirstIsChosenInRed) {
    start();
    setCoins(0);
    openSignUp("timer-phz-fees");
    EXPECT_EQ(screen().curClickData->index, 0);
    EXPECT_EQ(textOf(signUp("rightnode/costlab")), "50V币");
    EXPECT_EQ(colourOf(signUp("rightnode/costlab")), TimerFeeColours::SHORT);
    EXPECT_TRUE(signUp("rightnode/helpBtn")->isVisible());
    // The text is stored with the choice itself; no tap on the grey button is needed to set it.
    EXPECT_EQ(screen().noPassMessage, TimerSignUpPanel::SHORT_TEXT);
    // The fee help names each fee; only coin gold has a way to the shop.
    tapNode(signUp("rightnode/helpBtn"));
    ASSERT_TRUE(pumpUntil([] { return panel("TimerMatchCostHelpPanel") != nullptr; }));
    advance(0.5);
    auto* list = dynamic_cast<eng::ListView*>(nodeOf("TimerMatchCostHelpPanel", "list"));
    // One row for each fee of the room, in the order of the fee list: row 0 is the V币 fee and row
    // 2 the fee of 100 coins.
    ASSERT_EQ(list->getItems().size(), 3u);
    // Each list item is a BaseView, and the named nodes are children of its layout, not of the
    // item.
    auto row = [&](std::size_t i, const char* path) {
        return static_cast<BaseView*>(list->getItem(i))->layout()->getChildByName(path);
    };
    EXPECT_EQ(textOf(row(0, "title")), "V币");
    EXPECT_FALSE(row(0, "shopBtn")->isVisible());
    EXPECT_TRUE(row(2, "shopBtn")->isVisible());
    shoot("timer_fee_help");
}

// The room asks for a holding of 0 to 500, and 1000 coins lie above that. The fee is free, so only
// the limit can be what holds the player back.
TEST_F(TimerSignUpScreensTest, ALimitKeepsTheGreyButtonWhateverFeeAndAFreeFeeReadsFree) {
    start();
    setCoins(1000);
    openSignUp("timer-phz-limit");
    EXPECT_EQ(textOf(signUp("rightnode/costlab")), "免费");
    EXPECT_FALSE(screen().isPass);
    EXPECT_FALSE(signUp("rightnode/signupBtn")->isVisible());
    EXPECT_TRUE(signUp("rightnode/signupGrayBtn")->isVisible());
    const std::string limit = screen().noPassMessage;
    // A backward search that starts at position 0 can match only there, so this is a test for a
    // prefix. The rest of the text is left open, and the required range is looked for separately.
    EXPECT_EQ(limit.rfind("您当前持有", 0), 0u) << limit;
    EXPECT_NE(limit.find("数量要求：0~500"), std::string::npos) << limit;
    // The choice is handed to the panel directly, with a text of its own. If a choice could
    // replace the limit's message, noPassMessage would now read "x".
    screen().updateSelectCost({Json::object(), 0, false, "x"});
    EXPECT_EQ(screen().noPassMessage, limit) << "a fee choice leaves the limit's text";
    EXPECT_TRUE(signUp("rightnode/signupGrayBtn")->isVisible());
}

TEST_F(TimerSignUpScreensTest, AFreeRoomSignsUpWithoutAFeeAndFlipsItsHalvesOnSignUpAndQuit) {
    start();
    setCoins(1000);
    openSignUp("timer-phz-seven");
    // Pictures in place of the history.
    EXPECT_TRUE(signUp("leftads")->isVisible());
    EXPECT_FALSE(signUp("leftnode")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::PageView*>(signUp("leftads/adsPageview"))->getPageCount(), 2u);
    EXPECT_EQ(textOf(signUp("rightnode/costlab")), "免费");
    EXPECT_FALSE(signUp("rightnode/costlistBtn")->isVisible());
    shoot("timer_signup_free");
    // The run is looked up by its data id, the room id with "-1" added, and not by the room id
    // that opened the screen. The count is read beforehand so that the check below is relative and
    // does not depend on the demo world's figure.
    const int before = timer().getMatchInfoById(std::nullopt, std::string("timer-phz-seven-1"))->getPlayerCount();
    int refreshes = 0;
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // returns.
    EventUtils::registeEventListener("signup-test", M::MATCH_EVT_TIMER_UPDATE_PEOPLENUM, [&](Json&) { ++refreshes; });
    tapNode(signUp("rightnode/signupBtn"));
    // rightnode2 is the half shown to a signed-up player. It appears once the sign-up has gone
    // through, so the request and the new count can be checked after this wait.
    ASSERT_TRUE(pumpUntil([] { return signUp("rightnode2")->isVisible(); }));
    // The key must be missing altogether; an empty or zero feeId would fail here.
    EXPECT_FALSE(bodyOf(receivedOn("match.signUp").back()).contains("feeId"));
    EXPECT_EQ(timer().getMatchInfoById(std::nullopt, std::string("timer-phz-seven-1"))->getPlayerCount(), before + 1);
    EXPECT_EQ(refreshes, 1);
    // Over a second of countdown passes, and the label must still not show the text of a run that
    // has begun.
    advance(1.1);
    const std::string ticking = textOf(signUp("rightnode2/timelab"));
    EXPECT_NE(ticking, TimerSignUpPanel::STARTED_TEXT);
    shoot("timer_signed_up");

    // Quit and sign up again: the halves flip each time.
    tapNode(signUp("rightnode2/exitBtn"));
    ASSERT_TRUE(pumpUntil([] { return signUp("rightnode")->isVisible(); }));
    EXPECT_TRUE(toastShown(TimerSignUpPanel::QUIT_OK_TEXT));
    // One event for the sign-up and one for the quit: each change of the player count is announced
    // once.
    EXPECT_EQ(refreshes, 2);
    tapNode(signUp("rightnode/signupBtn"));
    ASSERT_TRUE(pumpUntil([] { return signUp("rightnode2")->isVisible(); }));
    EventUtils::removeAllListeners("signup-test");
}

TEST_F(TimerSignUpScreensTest, ARunAlreadyStartedReadsStartedAndCannotBeQuit) {
    // The seven-round room of the demo world, run from a start long past.
    Json timed = worldFile("match.json")["matches"]["timed"];
    Json past;
    for (const Json& run : timed)
        if (run["matchRoomId"] == "timer-phz-seven") past = run;
    // Both ids are replaced, so the copy stands beside timer-phz-seven as a room of its own
    // instead of clashing with it.
    past["matchRoomId"] = "timer-phz-past";
    past["matchRoomDataId"] = "timer-phz-past-1";
    // Milliseconds, a moment in September 2020, so the start is past on any current clock.
    past["startTime"] = 1600000000000;
    past["playerStatus"] = 1;
    // The extra world is added before start(), so that the room is there by the time openSignUp
    // asks for it.
    more.push_back(Json{{"matches", {{"timed", Json::array({past})}}}});
    start();
    openSignUp("timer-phz-past");
    EXPECT_EQ(textOf(signUp("rightnode2/timelab")), TimerSignUpPanel::STARTED_TEXT);
    EXPECT_FALSE(signUp("rightnode2/exitBtn")->isVisible());
}

TEST_F(TimerSignUpScreensTest, AwardRowsShowMedalsPlacesAndGains) {
    // These text helpers are static and need neither the peer nor a panel, so they are checked
    // before start(). Equal ends give a single place, different ends a range.
    EXPECT_EQ(TimerSignUpDetailRewardItem::placeText(4, 10), "第4-10名");
    EXPECT_EQ(TimerSignUpDetailRewardItem::placeText(5, 5), "第5名");
    EXPECT_EQ(TimerSignUpDetailRewardItem::medalOf(2), "match/timer/medal/timer_medal_2.png");
    // Gains keep their order and are not added up: 金币 stands twice. 25000 is written in units of
    // ten thousand, 25000 / 10000 = 2.50万, while 100 and 5 stay plain.
    EXPECT_EQ(TimerSignUpDetailRewardItem::gainsText(Json::parse(
                  R"([{"name":"金币","amount":100},{"name":"V币","amount":5},{"name":"金币","amount":25000}])")),
              "金币*100 + V币*5 + 金币*2.50万");
    start();
    setCoins(1000);
    openSignUp("timer-phz-fees");
    tapNode(signUp("detailBtn"));
    ASSERT_TRUE(pumpUntil([] { return panel("TimerSignUpDetailPanel") != nullptr; }));
    advance(0.5);
    auto* list = dynamic_cast<eng::ListView*>(nodeOf("TimerSignUpDetailPanel", "rewardnode/list"));
    // The rows follow the award ranges and not the places: 1, 2, 4-6 and 7-10 make four rows, with
    // no row for place 3.
    ASSERT_EQ(list->getItems().size(), 4u);
    auto row = [&](std::size_t i, const char* path) {
        return static_cast<BaseView*>(list->getItem(i))->layout()->getChildByName(path);
    };
    // Place 1 and place 2 alone show their medals; 4-6 and 7-10 read as ranges.
    EXPECT_TRUE(row(0, "icon")->isVisible());
    EXPECT_TRUE(row(1, "icon")->isVisible());
    // The medal takes the place of the text, so the rank label is empty.
    EXPECT_EQ(textOf(row(1, "ranklab")), "");
    EXPECT_EQ(textOf(row(2, "ranklab")), "第4-6名");
    EXPECT_EQ(textOf(row(3, "ranklab")), "第7-10名");
    EXPECT_EQ(textOf(row(3, "lab")), "金币*100 + V币*5");
    shoot("timer_detail_awards");
}

// The number of wins, the best place and the whole line expected from them.
struct HistoryCase {
    int wins, best;
    std::string text;
};

TEST_F(TimerSignUpScreensTest, TheHistoryLineNamesTheWinsOrTheBestPlace) {
    // Any win takes precedence over the best place: {2, 1} speaks of the second title, and only
    // with 0 wins does {0, 5} fall back to the fifth place.
    const HistoryCase cases[] = {{2, 1, "第2次夺得冠军"}, {0, 5, "最佳战绩：第5名"}, {1, 1, "第1次夺得冠军"}};
    for (const HistoryCase& c : cases) {
        std::string text;
        const Json runs = TimerSignUpDetailPanel::historyRuns(c.wins, c.best);
        // The line comes as coloured runs, and joining their texts gives what the player reads.
        for (const Json& r : runs) text += r["str"].get<std::string>();
        EXPECT_EQ(text, c.text);
        // The number stands out in the highlight colour.
        EXPECT_EQ(runs[1]["color"], (Json{{"r", 240}, {"g", 167}, {"b", 39}}));
    }
}

TEST_F(TimerSignUpScreensTest, SharingTheHistoryNeedsABestPlace) {
    start();
    setCoins(1000);
    Json shared;
    // Keeps the payload of the latest share event. An event without data would leave null, which
    // the object check after the tap would catch.
    EventUtils::registeEventListener("share-test", LobbyEventConfig::LOBBY_EVT_SHARE,
                                     [&shared](Json& e) { shared = e.value("data", Json()); });
    openSignUp("timer-phz-fees");
    tapNode(signUp("detailBtn"));
    ASSERT_TRUE(pumpUntil([] { return panel("TimerSignUpDetailPanel") != nullptr; }));
    advance(0.5);
    // The record button swaps the award list for the history and shows its own click picture.
    tapNode(nodeOf("TimerSignUpDetailPanel", "recordBtn"));
    EXPECT_TRUE(nodeOf("TimerSignUpDetailPanel", "recordnode")->isVisible());
    EXPECT_FALSE(nodeOf("TimerSignUpDetailPanel", "rewardnode")->isVisible());
    EXPECT_TRUE(nodeOf("TimerSignUpDetailPanel", "recordBtn/click")->isVisible());
    EXPECT_TRUE(nodeOf("TimerSignUpDetailPanel", "recordnode/record/besticon")->isVisible());
    EXPECT_FALSE(nodeOf("TimerSignUpDetailPanel", "recordnode/record/icon")->isVisible());
    shoot("timer_detail_history");
    tapNode(nodeOf("TimerSignUpDetailPanel", "recordnode/shareBtn"));
    ASSERT_TRUE(shared.is_object());
    EXPECT_EQ(shared["shareFuncType"], LobbyEnums::ShareFuncType::SHARE_Timer);
    const Json& result = shared["data"]["resultData"];
    EXPECT_EQ(result["isshare"], true);
    // The best place the history holds for this room; it is what makes the share possible.
    EXPECT_EQ(result["rank"], 1);
    EXPECT_EQ(result["matchRoomDataId"], "timer-phz-fees-1");
    EXPECT_EQ(result["time"], 1699990000000);
    EXPECT_EQ(result["awards"].size(), 2u);
    EXPECT_EQ(shared["data"]["matchRoomData"]["matchRoomDataId"], "timer-phz-fees-1");

    // A match never placed in: nothing to share.
    ASSERT_TRUE(pumpUntil([] { return panel("SharePanel") != nullptr; })) << "the lobby offers the share";
    // All three panels have to go. Otherwise the waits below would find the old detail panel and
    // return at once, with the first room's history still on it.
    panel("SharePanel")->destroy(true);
    panel("TimerSignUpDetailPanel")->destroy(true);
    panel("TimerSignUpPanel")->destroy(true);
    advance(0.5);
    // Back to null, so that the is_null check at the end proves that the second tap raised no
    // share event.
    shared = nullptr;
    openSignUp("timer-phz");
    tapNode(signUp("detailBtn"));
    ASSERT_TRUE(pumpUntil([] { return panel("TimerSignUpDetailPanel") != nullptr; }));
    advance(0.5);
    tapNode(nodeOf("TimerSignUpDetailPanel", "recordBtn"));
    EXPECT_TRUE(nodeOf("TimerSignUpDetailPanel", "recordnode/norecord")->isVisible());
    // The button still takes the tap without a record; the player gets a toast and no event goes
    // out.
    tapNode(nodeOf("TimerSignUpDetailPanel", "recordnode/shareBtn"));
    EXPECT_TRUE(shared.is_null());
    EXPECT_TRUE(toastShown(TimerSignUpDetailPanel::NOTHING_TO_SHARE));
    // The listener refers to the local variable shared and must not outlive it.
    EventUtils::removeAllListeners("share-test");
}

TEST_F(TimerSignUpScreensTest, TheClashBoxNamesTheOtherMatchAndLeadsToItsSignUp) {
    start();
    setCoins(1000);
    openSignUp("timer-phz-fees");
    const TimerMatchRoomData* other = timer().getMatchInfoById(std::nullopt, std::string("timer-phz-fees-1"));
    // The box is opened directly with a clash made by hand: the run to lead to and the record
    // whose name and start time it prints.
    PanelManager::getInstance().createPanel(std::string(TimerMatchController::PANEL_ROOT) + "TimerMatchMsgBoxPanel", {},
                                            true, false,
                                            {{"matchRoomDataId", "timer-phz-seven-1"},
                                             {"record", {{"name", "跑胡子七轮大师赛"}, {"startTime", 1700000600000}}}});
    ASSERT_TRUE(pumpUntil([] { return panel("TimerMatchMsgBoxPanel") != nullptr; }));
    advance(0.5);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(textOf(nodeOf("TimerMatchMsgBoxPanel", "lab3")), "跑胡子七轮大师赛");
    // The start time is given in milliseconds and printed in UTC+8: 1700000600000 is 22:23:20 UTC
    // on 14 November, so 06:23:20 on the 15th.
    EXPECT_EQ(textOf(nodeOf("TimerMatchMsgBoxPanel", "lab4")), "开赛时间：2023-11-15 06:23:20");
    eng::Node* lab3 = nodeOf("TimerMatchMsgBoxPanel", "lab3");
    eng::Node* lab4 = nodeOf("TimerMatchMsgBoxPanel", "lab4");
    // The space from the right edge of lab3 to the left edge of lab4, taking each position as the
    // label's centre. With lab3 at 300 and 200 wide, and lab4 at 490 and 150 wide, it is (490 -
    // 75) - (300 + 100) = 15. It has to hold for any length of name.
    const float gap = (lab4->getPositionX() - lab4->getContentSize().width / 2) -
                      (lab3->getPositionX() + lab3->getContentSize().width / 2);
    EXPECT_NEAR(gap, 15, 0.5);
    shoot("timer_clash");
    tapNode(nodeOf("TimerMatchMsgBoxPanel", "checkBtn"));
    advance(0.5);
    EXPECT_EQ(panel("TimerMatchMsgBoxPanel"), nullptr);
    // A sign-up panel was open before the tap already, so waiting for an active one proves
    // nothing. Only the title shows that the other match has replaced the first.
    ASSERT_TRUE(pumpUntil([] {
        const BasePanel* p = panel("TimerSignUpPanel");
        return p && p->isActive() && textOf(signUp("title")) == "跑胡子七轮大师赛";
    }));
}

}  // namespace
