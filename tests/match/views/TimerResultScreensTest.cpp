// The timed match's result and record screens over the peer's demo world: the window of rounds
// and its markers, the views the result screen swaps by state, the record's rank classes and
// award rows, the share picture drawn off screen, and the way back from the record (to the hall,
// or to the gold lobby when no hall opens).
#include <filesystem>

#include "core/event/EventUtils.h"
#include "core/manager/SceneManager.h"
#include "engine/draw/Image.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/ListView.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/ShareController.h"
#include "match/config/MatchEnums.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchScreensBed.h"
#include "match/views/panel/timer/TimerMatchProgressNode.h"
#include "match/views/panel/timer/TimerMatchRecordNode.h"
#include "match/views/panel/timer/TimerMatchResultPanel.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

namespace R = MatchEnums::timerResultStatus;
using Result = TimerMatchResultPanel;

// The helpers chain: room() brings a room into the controller, state() builds a result message
// from it, openResult() shows that message, and marks() reads the round markers back from the
// screen. A test calls start() before room(), because the room comes from the running peer. The
// window, place and rank class rules are plain static functions and are checked without any
// screen.
class TimerResultScreensTest : public MatchScreensBed {
protected:
    TimerMatchController& timer() { return TimerMatchController::getInstance(); }
    // Asks for the sign-up info, steps the clock until the controller knows the room, then
    // destroys the sign-up panel if the request opened one, so it does not stay up beside the
    // screen under test. The wait uses EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    const TimerMatchRoomData& room(const std::string& roomId) {
        timer().getSignUpInfo(roomId, std::nullopt);
        EXPECT_TRUE(pumpUntil([&] { return timer().getMatchInfoById(roomId, std::nullopt) != nullptr; }));
        if (BasePanel* p = panel("TimerSignUpPanel")) p->destroy(true);
        advance(0.3);
        return *timer().getMatchInfoById(roomId, std::nullopt);
    }
    // Rank 3 of 6 players with one table left; tests vary only status and round, and erase or
    // overwrite keys where they need another case. The room's "roundConfig" travels under the key
    // "roundConfigs".
    Json state(const TimerMatchRoomData& r, int status, int round) {
        return {{"state", status},
                {"round", round},
                {"rank", 3},
                {"playerCount", 6},
                {"leftRoomCount", 1},
                {"matchRoomDataId", r.getMatchRoomDataId()},
                {"roundConfigs", Record::field(r.getServerData(), "roundConfig")},
                {"reviveDuration", 20}};
    }
    // Waits for the panel to be active, not merely present. A result panel left open by an earlier
    // call would meet this wait at once, so a test that wants a fresh one destroys the old one
    // first.
    void openResult(const Json& s) {
        timer().showResultPanel(s);
        ASSERT_TRUE(
            pumpUntil([] { return panel("TimerMatchResultPanel") && panel("TimerMatchResultPanel")->isActive(); }));
        advance(0.3);
    }
    // The back button is not in the panel's own layout but in that of the record node it holds,
    // hence the two steps.
    static eng::Node* recordBack() {
        auto* node = static_cast<BaseView*>(panel("TimerMatchRecordPanel")->getChildByName("recordNode"));
        return node->layout()->getChildByPath("recordNode/node/bottom/backBtn");
    }
    // The shown markers as (round, trailing, arrow, highlighted).
    struct Mark {
        // The round number the marker stands for, counted from 1; a round's own marker and its
        // trailing one carry the same number.
        int round;
        // trailing is the marker's own flag, while arrow and lit are read from the visibility of
        // its layout nodes, so they show what is really displayed.
        bool trailing, arrow, lit;
        bool operator==(const Mark&) const = default;
    };
    // Goes through the children of the progress node in order and passes over those that are not
    // markers. Tests index the result, so the order matters: a round's own marker, then its
    // trailing one, which puts round 2 at indexes 2 and 3.
    static std::vector<Mark> marks() {
        std::vector<Mark> out;
        eng::Node* progress = nodeOf("TimerMatchResultPanel", "progress");
        for (const auto& child : progress->getChildren()) {
            auto* m = dynamic_cast<TimerMatchProgressNode*>(child.get());
            if (!m) continue;
            out.push_back({m->getCurIndex(), m->getIsLast(), m->layout()->getChildByName("arrow")->isVisible(),
                           m->layout()->getChildByPath("item/bg2")->isVisible()});
        }
        return out;
    }
};

// The window holds five rounds at most. With 7 rounds and round 5 current, starting at 5 would
// need rounds up to 9, so it starts at 7 - 5 + 1 = 3; with round 2 current, 2 to 6 fits and the
// start stays 2. With five rounds or fewer it starts at 1.
TEST_F(TimerResultScreensTest, TheRoundWindowStartsAtTheCurrentRoundUnlessItWouldRunPastTheLast) {
    struct Case {
        int rounds, round, first;
    } cases[] = {{7, 5, 3}, {7, 2, 2}, {7, 1, 1}, {3, 3, 1}, {5, 4, 1}, {9, 9, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(Result::windowStart(c.rounds, c.round), c.first) << c.rounds << "/" << c.round;
    EXPECT_EQ(Result::placeOf(1, 0), (std::pair<float, float>{590, 905}));
    // The last of three and the last of five share one spot: the row ends at the same place
    // however many rounds it shows.
    EXPECT_EQ(Result::placeOf(3, 2), (std::pair<float, float>{1062, 1180}));
    EXPECT_EQ(Result::placeOf(5, 4), (std::pair<float, float>{1062, 1180}));
    // The family is not always the game's own key: csmj uses the mj art and tosk the phz art.
    EXPECT_EQ(Result::artFamily("csmj"), "mj");
    EXPECT_EQ(Result::artFamily("tosk"), "phz");
    EXPECT_EQ(Result::artFamily("pdk"), "pdk");
}

TEST_F(TimerResultScreensTest, APromotionLightsTheNextRoundAndAWaitPointsAtTheRoundsTrailingMarker) {
    start();
    const TimerMatchRoomData& three = room("timer-phz");
    openResult(state(three, R::SUCCESS, 1));
    // The back key is off while the result is up.
    EXPECT_FALSE(SceneManager::getInstance().isBackKeyEnable());
    // Success in round 1 lights rounds 1 and 2 and puts the only arrow on round 2's own marker;
    // round 3 stays dark.
    EXPECT_EQ(marks(), (std::vector<Mark>{{1, false, false, true},
                                          {1, true, false, true},
                                          {2, false, true, true},
                                          {2, true, false, true},
                                          {3, false, false, false},
                                          {3, true, false, false}}));
    EXPECT_FLOAT_EQ(nodeOf("TimerMatchResultPanel", "progress/proindex")->getContentSize().width, 590);
    EXPECT_NE(nodeOf("TimerMatchResultPanel", "viewnode/promoto"), nullptr);
    shoot("timer_result_promoted");

    Json wait = state(three, R::AWAIT, 2);
    // Without a rank in the message, the panel has to fill one in; 999 is read back from its state
    // below.
    wait.erase("rank");
    timer().showResultPanel(wait);
    advance(0.1);
    const std::vector<Mark> waiting = marks();
    // Index 3 is round 2's trailing marker: a player waiting after round 2 is shown past that
    // round but not yet in round 3, whose own marker at index 4 stays unlit.
    EXPECT_TRUE(waiting[3].arrow && waiting[3].trailing && waiting[3].round == 2);
    EXPECT_FALSE(waiting[4].lit);
    EXPECT_EQ(static_cast<Result*>(panel("TimerMatchResultPanel"))->getState()["rank"], 999) << "the default written";

    timer().showResultPanel(state(three, R::REVIVE, 2));
    advance(0.1);
    // The views take turns under viewnode, so the promotion view must be gone once the revival
    // view is there.
    EXPECT_EQ(nodeOf("TimerMatchResultPanel", "viewnode/promoto"), nullptr);
    EXPECT_NE(nodeOf("TimerMatchResultPanel", "viewnode/revive"), nullptr);
    shoot("timer_result_revive");
}

TEST_F(TimerResultScreensTest, SevenRoundsShowAWindowOfFive) {
    start();
    const TimerMatchRoomData& seven = room("timer-phz-seven");
    openResult(state(seven, R::AWAIT, 5));
    std::vector<int> shown;
    // Trailing markers are skipped so that a round is counted once.
    for (const Mark& m : marks())
        if (!m.trailing) shown.push_back(m.round);
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 5, 6, 7}));
    // Closed first, so that openResult() waits for a new panel instead of finding this one active.
    panel("TimerMatchResultPanel")->destroy(true);
    advance(0.3);
    openResult(state(seven, R::AWAIT, 2));
    shown.clear();
    for (const Mark& m : marks())
        if (!m.trailing) shown.push_back(m.round);
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6}));
}

// Ranks 1 and 3 give their own class whatever the awards. From rank 4 on the awards decide: one of
// type 70 gives class 4, otherwise it is class 5. So 999 is class 4 with rankAward and class 5
// with cardWin.
TEST_F(TimerResultScreensTest, TheRankClassDecidesTheDisplayTheMedalAndTheArt) {
    const Json rankAward = Json::array({{{"type", 70}, {"gains", {{"itemId", 0}, {"amount", 10}}}}});
    const Json cardWin = Json::array({{{"type", 10}, {"gains", {{"itemId", 0}, {"amount", 10}}}}});
    struct Case {
        int rank;
        Json awards;
        int klass;
    } cases[] = {{1, cardWin, 1},     {3, rankAward, 3}, {4, rankAward, 4},
                 {999, rankAward, 4}, {999, cardWin, 5}, {12, Json::array(), 5}};
    for (const Case& c : cases) EXPECT_EQ(TimerMatchRecordNode::rankClass(c.rank, c.awards), c.klass) << c.rank;
    start();
    const Json record = room("timer-phz").getServerData();
    // Rank 0 is turned into 999, and with no awards that is class 5: the blue rank shows instead
    // of the red.
    TimerMatchRecordNode zero({{"rank", 0}, {"awards", Json::array()}}, record);
    EXPECT_EQ(zero.getRank(), 999);
    EXPECT_TRUE(zero.layout()->getChildByPath("recordNode/node/ranknode/rankblue")->isVisible());
    EXPECT_FALSE(zero.layout()->getChildByPath("recordNode/node/ranknode/rankred")->isVisible());
    EXPECT_FLOAT_EQ(zero.layout()->getChildByPath("recordNode/node/ranknode")->getPositionY(), -105);
    TimerMatchRecordNode fourth({{"rank", 4}, {"awards", rankAward}}, record);
    EXPECT_EQ(fourth.getRankClass(), 4);
    EXPECT_FALSE(fourth.layout()->getChildByPath("recordNode/medal/medal2")->isVisible());
    EXPECT_TRUE(fourth.layout()->getChildByPath("recordNode/node/ranknode/rankred")->isVisible());
    // The awards differ in type, and only the type 10 one, second in the list, shows its tip. The
    // width is 2 * 162 + 80 = 404.
    TimerMatchRecordNode two({{"rank", 2}, {"awards", Json::array({rankAward[0], cardWin[0]})}}, record);
    auto* list = dynamic_cast<eng::ListView*>(two.layout()->getChildByPath("recordNode/node/rewardnode/list"));
    EXPECT_FLOAT_EQ(list->getContentSize().width, 2 * 162 + 80) << "two awards: the list narrowed";
    EXPECT_TRUE(static_cast<BaseView*>(list->getItem(1))->layout()->getChildByName("tip")->isVisible());
    EXPECT_FALSE(static_cast<BaseView*>(list->getItem(0))->layout()->getChildByName("tip")->isVisible());
}

TEST_F(TimerResultScreensTest, TheSharePictureShowsTheFirstThreeAwardsAndIsWritten) {
    start();
    const Json record = room("timer-phz").getServerData();
    Json awards = Json::array();
    for (int i = 0; i < 5; ++i)
        awards.push_back({{"type", 70}, {"gains", {{"itemId", 0}, {"amount", 100 * (i + 1)}, {"name", "金币"}}}});
    // With isshare set, five awards go in and three are shown, and the bottom part with the back
    // button is hidden.
    TimerMatchRecordNode still({{"rank", 1}, {"awards", awards}, {"isshare", true}}, record);
    EXPECT_EQ(still.layout()->getChildByPath("recordNode/node/rewardnode/node")->getChildrenCount(), 3u);
    EXPECT_FALSE(still.layout()->getChildByPath("recordNode/node/bottom")->isVisible());

    const std::string file =
        director().getService<eng::FileUtils>().getWritablePath() + LobbyResConfig::LOBBY_SHARE_IMAGE_NAME;
    // A picture left by an earlier run would make the existence check below pass without anything
    // being written.
    std::filesystem::remove(file);
    // Empty until the callback runs, which tells "not finished" apart from "finished and failed".
    std::optional<bool> saved;
    ShareController::getInstance().shareTimerRecordClip(
        {{"resultData", {{"rank", 1}, {"awards", awards}, {"matchRoomDataId", "timer-phz-1"}}},
         {"matchRoomData", record}},
        [&saved](bool ok) { saved = ok; });
    ASSERT_TRUE(pumpUntil([&saved] { return saved.has_value(); }));
    EXPECT_TRUE(*saved);
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::create_directories("test-artifacts/match");
    std::filesystem::copy_file(file, "test-artifacts/match/timer_share_picture.png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(TimerResultScreensTest, TheRecordLeadsToTheHallOrToTheGoldLobbyWhenNoHallOpens) {
    start();
    const TimerMatchRoomData& three = room("timer-phz");
    const Json input{
        {"rank", 2},
        {"matchRoomDataId", three.getMatchRoomDataId()},
        {"awards", Json::array({{{"type", 70}, {"gains", {{"itemId", 0}, {"amount", 2000}, {"name", "金币"}}}}})}};
    timer().showRecordPanel(input);
    ASSERT_TRUE(pumpUntil([] { return panel("TimerMatchRecordPanel") && panel("TimerMatchRecordPanel")->isActive(); }));
    advance(2.5);
    EXPECT_FALSE(SceneManager::getInstance().isBackKeyEnable());
    shoot("timer_record");
    tapNode(recordBack());
    ASSERT_TRUE(pumpUntil([] { return panel("TimerMatchPanel") != nullptr; }));
    advance(0.5);
    EXPECT_EQ(panel("TimerMatchRecordPanel"), nullptr);

    // A hall out of its window: the toast, and the gold lobby instead of a stuck record.
    ASSERT_TRUE(peer->addScenario(
        Json{{"matches", {{"halls", {{"phz", {{"type", "hall"}, {"startDate", 1000}, {"endDate", 2000}}}}}}}}));
    // The hall opened by the first half is closed, so that the second way back starts without one.
    panel("TimerMatchPanel")->destroy(true);
    advance(0.3);
    timer().showRecordPanel(input);
    ASSERT_TRUE(pumpUntil([] { return panel("TimerMatchRecordPanel") && panel("TimerMatchRecordPanel")->isActive(); }));
    advance(2.5);
    tapNode(recordBack());
    // No hall will appear this time, so the wait is for the record to go away.
    ASSERT_TRUE(pumpUntil([] { return panel("TimerMatchRecordPanel") == nullptr; }));
    EXPECT_TRUE(toastShown(TimerMatchController::NO_EVENT_TEXT));
    // The back key, off while the record was up, must work again once it has closed.
    EXPECT_TRUE(SceneManager::getInstance().isBackKeyEnable());
}

}  // namespace
