// The timed match's notices and round screens, headless on the stepped clock over the peer's
// demo world: the waiting screen's tip and entrances, the busy and idle pre-match notices, the
// round banner, the progress markers, the promotion view's tip and the revival view's price,
// countdown and buttons.
#include "common/controller/ItemController.h"
#include "common/views/common/AlertClose.h"
#include "core/event/EventUtils.h"
#include "core/manager/SceneManager.h"
#include "engine/draw/RichText.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "match/config/MatchEnums.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/model/timer/TimerRoundConfigData.h"
#include "match/views/MatchScreensBed.h"
#include "match/views/TimerTipCycle.h"
#include "match/views/panel/timer/TimerMatchAwaitPanel.h"
#include "match/views/panel/timer/TimerMatchProgressNode.h"
#include "match/views/panel/timer/TimerMatchPromotoNode.h"
#include "match/views/panel/timer/TimerMatchReviveNode.h"
#include "match/views/panel/timer/TimerMatchStartTipPanel.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

namespace M = MatchEventConfig;
namespace R = MatchEnums::timerResultStatus;

// Joins the text of the elements in order. A null node or one that is not a RichText gives an
// empty string, so a wrong path shows up as a failed comparison.
std::string richTextOf(eng::Node* node) {
    std::string text;
    if (auto* rich = dynamic_cast<eng::RichText*>(node))
        for (const auto& e : rich->getElements()) text += e.text;
    return text;
}

// Panels are opened by class name through openPanel(), while the idle notice, the markers and the
// promotion and revival views are nodes the tests build and attach themselves. Time moves only
// when a test moves it: advance() steps the screens, and the notice and revival tests also call
// passSeconds() before they read a countdown. Views that need a room's plan require loadRooms()
// first.
class TimerRoundScreensTest : public MatchScreensBed {
protected:
    TimerMatchController& timer() { return TimerMatchController::getInstance(); }
    // Creates the panel under its full name, but looks it up by the short class name. The 0.05
    // seconds spent here count towards the times the tests measure afterwards.
    void openPanel(const std::string& cls, const Json& args) {
        PanelManager::getInstance().createPanel(std::string(TimerMatchController::PANEL_ROOT) + cls, {}, true, false,
                                                args);
        ASSERT_TRUE(pumpUntil([&cls] { return panel(cls) != nullptr && panel(cls)->isActive(); }));
        // A dialog's own start runs on the frame after it is shown.
        advance(0.05);
    }
    // The offset is measured from the start of the match: -20 means it begins in 20 seconds, 3
    // means it began 3 seconds ago.
    Json notice(int64_t offsetSeconds) const {
        return {{"notifyType", 2},
                {"matchRoom", {{"name", "跑胡子三轮赛"}, {"matchRoomDataId", "timer-phz-1"}}},
                {"offsetSeconds", offsetSeconds},
                {"allowLateTime", 60}};
    }
    // The room's plan as the result state carries it.
    Json planOf(const std::string& matchRoomDataId) {
        // Looks the room up by its data id and uses the result directly, so the room must already
        // be loaded.
        return Record::field(timer().getMatchInfoById(std::nullopt, matchRoomDataId)->getServerData(), "roundConfig");
    }
    // Destroys only the AlertClose panels of the stack and leaves the others open, then gives them
    // time to go, so that a following tap does not meet an old alert.
    void closeAlerts() {
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            if (auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index))) alert->destroy(true);
        }
        advance(0.3);
    }
    // The request takes the room id ("timer-phz"), while the wait looks for the data id
    // ("timer-phz-1"), the key that planOf() uses later. The sign-up panel is closed once, after
    // both rooms have arrived.
    void loadRooms() {
        timer().getSignUpInfo(std::string("timer-phz"), std::nullopt);
        ASSERT_TRUE(pumpUntil([this] { return timer().getMatchInfoById(std::nullopt, std::string("timer-phz-1")); }));
        timer().getSignUpInfo(std::string("timer-phz-seven"), std::nullopt);
        ASSERT_TRUE(
            pumpUntil([this] { return timer().getMatchInfoById(std::nullopt, std::string("timer-phz-seven-1")); }));
        if (BasePanel* p = panel("TimerSignUpPanel")) p->destroy(true);
        advance(0.5);
    }
};

TEST_F(TimerRoundScreensTest, TheWaitingScreenCyclesItsTipAndLoopsOnceItsEntrancesEnd) {
    start();
    openPanel("TimerMatchAwaitPanel", {{"matchRoom", {{"name", "跑胡子三轮赛"}}}, {"playerCount", 9}});
    // Back is off while the player waits; the end of the test checks that closing the panel turns
    // it on again.
    EXPECT_FALSE(SceneManager::getInstance().isBackKeyEnable());
    auto tip = [] { return textOf(nodeOf("TimerMatchAwaitPanel", "matchingnode/tip")); };
    const std::string base = TimerMatchAwaitPanel::TIP;
    // The stops change about every 0.8 seconds and run 3, 4, then 1: after four the count wraps
    // round. Reading at 0.85 keeps a small margin past the change.
    advance(0.85);
    EXPECT_EQ(tip(), base + "...");
    advance(0.8);
    EXPECT_EQ(tip(), base + "....");
    advance(0.8);
    EXPECT_EQ(tip(), base + ".");
    EXPECT_EQ(textOf(nodeOf("TimerMatchAwaitPanel", "matchingnode/num")), "9");
    // A new count replaces the shown number on the open panel, without reopening it.
    static_cast<TimerMatchAwaitPanel*>(panel("TimerMatchAwaitPanel"))->updateOnlineCount(6);
    EXPECT_EQ(textOf(nodeOf("TimerMatchAwaitPanel", "matchingnode/num")), "6");
    advance(3);
    auto* entrance = dynamic_cast<eng::SkeletonAnimation*>(nodeOf("TimerMatchAwaitPanel", "timer_rcdh"));
    ASSERT_NE(entrance, nullptr);
    // The looping animation is expected only after at least three entrances have finished, which
    // the 3 seconds above allow for.
    EXPECT_EQ(static_cast<TimerMatchAwaitPanel*>(panel("TimerMatchAwaitPanel"))->finishedEntrances() >= 3, true);
    EXPECT_EQ(entrance->getCurrentAnimationName(), "DH-ruchang2");
    shoot("timer_await");
    panel("TimerMatchAwaitPanel")->destroy(true);
    advance(0.2);
    EXPECT_TRUE(SceneManager::getInstance().isBackKeyEnable());
}

TEST_F(TimerRoundScreensTest, TheBusyNoticeCountsToTheStartOrTellsTheTimeLeftToComeAndClosesAfterFiveSeconds) {
    start();
    openPanel("TimerMatchNoticeInGamePanel", notice(-20));
    eng::Node* text = nodeOf("TimerMatchNoticeInGamePanel", "labnode/text");
    EXPECT_EQ(richTextOf(text), "您报名的“跑胡子三轮赛”还有20秒就要开始了。");
    EXPECT_TRUE(nodeOf("TimerMatchNoticeInGamePanel", "exitBtn")->isVisible());
    shoot("timer_notice_busy");
    // One second passes on both, so the text goes from 20 to 19.
    passSeconds(1);
    advance(1.0);
    EXPECT_EQ(richTextOf(text), "您报名的“跑胡子三轮赛”还有19秒就要开始了。");
    // 0.05 + 1.0 + 4.2 = 5.25 seconds since the notice became active, just past its five.
    advance(4.2);
    EXPECT_EQ(panel("TimerMatchNoticeInGamePanel"), nullptr);

    // Once the match has begun, the text gives the full allowLateTime of 60, not 60 - 3 = 57, and
    // the exit button is hidden.
    openPanel("TimerMatchNoticeInGamePanel", notice(3));
    EXPECT_EQ(richTextOf(nodeOf("TimerMatchNoticeInGamePanel", "labnode/text")),
              "您报名的“跑胡子三轮赛”已经开始了，60秒后还未进入赛场将视为放弃比赛。");
    EXPECT_FALSE(nodeOf("TimerMatchNoticeInGamePanel", "exitBtn")->isVisible());
    advance(5.2);
    EXPECT_EQ(panel("TimerMatchNoticeInGamePanel"), nullptr);
}

TEST_F(TimerRoundScreensTest, TheIdleNoticeCountsDownAndGoesAtTheStartOrAtOnceWhenItHasPassed) {
    start();
    // The idle notice is a plain node on this layer and not a panel, so the panel lookup cannot
    // find it.
    eng::Node* layer = SceneManager::getInstance().getExitAlertNode();
    auto show = [&](int64_t offset) {
        auto node = ViewRegistry::createNode(
            std::string(TimerMatchController::PANEL_ROOT) + "TimerMatchNoticeInfreePanel", notice(offset));
        EXPECT_NE(node, nullptr);
        // The reference turns false when the node is gone, which lets the test watch a notice that
        // removes itself. It is taken from the added node because ownership has moved to the
        // layer.
        return layer->addChild(std::move(node)).getRef();
    };
    // Zero already counts as started; only a negative offset leaves something to count down.
    const eng::NodeRef late = show(0);
    advance(0.1);
    EXPECT_FALSE(late) << "a match already started: the notice goes at once";

    const eng::NodeRef soon = show(-2);
    advance(0.1);
    ASSERT_TRUE(soon);
    EXPECT_EQ(richTextOf(static_cast<BaseView*>(soon.get())->layout()->getChildByPath("labnode/text")),
              "您报名的“跑胡子三轮赛”还有2秒就要开始了。");
    shoot("timer_notice_idle");
    // Two seconds bring the offset from -2 to 0, and the 1.1 seconds of frames give the notice
    // time to notice it.
    passSeconds(2);
    advance(1.1);
    EXPECT_FALSE(soon) << "removed once the start has come";

    // Thirty seconds are left, so only the close button can be the reason it goes.
    const eng::NodeRef closed = show(-30);
    advance(0.1);
    tapNode(static_cast<BaseView*>(closed.get())->layout()->getChildByName("closeBtn"));
    EXPECT_FALSE(closed);
}

TEST_F(TimerRoundScreensTest, TheRoundBannerNamesTheStageAndTheWayTheRoundIsPlayed) {
    using S = TimerMatchStartTipPanel;
    EXPECT_EQ(S::stageText(MatchEnums::roundStage::PREMATCH), "预赛");
    EXPECT_EQ(S::stageText(MatchEnums::roundStage::MIDMATCH), "复赛");
    EXPECT_EQ(S::stageText(MatchEnums::roundStage::FINALMATCH), "决赛");
    EXPECT_EQ(S::roundText(MatchEnums::roundType::LIMITSCORE, 2, 3), "第2轮  定局积分 打3局");
    // A QUICK round has no number of games in its text, so the 0 does not appear.
    EXPECT_EQ(S::roundText(MatchEnums::roundType::QUICK, 3, 0), "第3轮  打立出局");
    // No text for a RANK round means the banner leaves its label alone; the panel below shows this
    // with the layout's own "第1轮".
    EXPECT_EQ(S::roundText(MatchEnums::roundType::RANK, 1, 0), std::nullopt);
    start();
    openPanel("TimerMatchStartTipPanel",
              {{"index", 1}, {"item", {{"stage", 3}, {"type", 3}, {"endRoundConditions", Json::array()}}}});
    advance(0.3);
    EXPECT_EQ(textOf(nodeOf("TimerMatchStartTipPanel", "labnode/lab")), "决赛");
    EXPECT_EQ(textOf(nodeOf("TimerMatchStartTipPanel", "labnode/lab2")), "第1轮") << "a rank round keeps the layout's";
    shoot("timer_start_tip");
    advance(5);
    EXPECT_EQ(panel("TimerMatchStartTipPanel"), nullptr);
    // An empty object has neither index nor item, and the banner must still close by itself after
    // its five seconds.
    openPanel("TimerMatchStartTipPanel", Json::object());
    advance(5.1);
    EXPECT_EQ(panel("TimerMatchStartTipPanel"), nullptr) << "without a round it only animates and closes";
}

TEST_F(TimerRoundScreensTest, ProgressMarkersNameTheirRoundsAndDropTheirArrows) {
    // Labels follow the number of players entering a round. Round 2 shows 48, the rank limit of
    // round 1; round 1 has no round before it and shows its minimum, 96. Rounds 3 and 4 are not
    // MIDMATCH and show their stage name, so round 2's limit of 24 is not used.
    const auto plan = std::make_shared<const Json>(Json::parse(R"({"items": [
        {"stage": 2, "type": 2, "minPlayerCount": 96, "nextRoundConditions": [{"_id": "rank", "value": 48}]},
        {"stage": 2, "type": 2, "nextRoundConditions": [{"_id": "rank", "value": 24}]},
        {"stage": 1, "type": 2},
        {"stage": 3, "type": 1}]})"));
    const TimerRoundConfigData rounds(plan);
    EXPECT_EQ(TimerMatchProgressNode::roundLabel(rounds, 1), "96") << "a first MIDMATCH round: its own minimum";
    EXPECT_EQ(TimerMatchProgressNode::roundLabel(rounds, 2), "48");
    EXPECT_EQ(TimerMatchProgressNode::roundLabel(rounds, 3), "预赛");
    EXPECT_EQ(TimerMatchProgressNode::roundLabel(rounds, 4), "决赛");
    start();
    TimerMatchProgressNode trailing(rounds, 2, {true, true, true});
    TimerMatchProgressNode round(rounds, 2, {false, false, true});
    TimerMatchProgressNode final(rounds, 4, {false, true, true});
    // The height of the arrow in a marker built with default flags is the base, so the checks hold
    // wherever the layout puts it.
    const float home = TimerMatchProgressNode(rounds, 1, {}).layout()->getChildByName("arrow")->getPositionY();
    // The arrow drops by 71 on a trailing marker and by 40 on a round's own marker, and stays put
    // on the final round's.
    EXPECT_FLOAT_EQ(trailing.layout()->getChildByName("arrow")->getPositionY(), home - 71);
    EXPECT_FLOAT_EQ(round.layout()->getChildByName("arrow")->getPositionY(), home - 40);
    EXPECT_FLOAT_EQ(final.layout()->getChildByName("arrow")->getPositionY(), home);
    EXPECT_FALSE(trailing.layout()->getChildByName("item")->isVisible());
    EXPECT_TRUE(final.layout()->getChildByPath("item/bg2")->isVisible());
    // Updating a marker in place must also take its arrow away, not just show one.
    round.updateAll({false, false, false});
    EXPECT_FALSE(round.layout()->getChildByName("arrow")->isVisible());
}

TEST_F(TimerRoundScreensTest, ThePromotionTipStartsWithThreeStopsThenOne) {
    start();
    loadRooms();
    auto view = std::make_unique<TimerMatchPromotoNode>(Json{{"state", R::AWAIT},
                                                             {"round", 1},
                                                             {"rank", 4},
                                                             {"playerCount", 9},
                                                             {"leftRoomCount", 2},
                                                             {"roundConfigs", planOf("timer-phz-1")}});
    // The layer now owns the view; shown and root are valid only until removeFromParent() at the
    // end.
    TimerMatchPromotoNode& shown = panelLayer().addChild(std::move(view));
    eng::Node* root = shown.layout();
    // Three stops show before any time has passed, and the next change goes to one, unlike the
    // waiting screen, which goes on to four.
    EXPECT_EQ(textOf(root->getChildByName("tips")), std::string(TimerMatchPromotoNode::AWAIT_TIP) + "...");
    EXPECT_EQ(textOf(root->getChildByName("desknum")), "剩余：2桌");
    EXPECT_EQ(textOf(root->getChildByName("curnum")), "4");
    EXPECT_EQ(textOf(root->getChildByName("allnum")), "/9");
    EXPECT_FALSE(root->getChildByName("lab1")->isVisible());
    advance(0.85);
    EXPECT_EQ(textOf(root->getChildByName("tips")), std::string(TimerMatchPromotoNode::AWAIT_TIP) + ".");
    // The tip stood at one stop; the new state starts it again at three. The message has no
    // leftRoomCount, and the table count is hidden.
    shown.updateInfo({{"state", R::SUCCESS},
                      {"round", 1},
                      {"rank", 2},
                      {"playerCount", 6},
                      {"roundConfigs", planOf("timer-phz-1")}});
    EXPECT_EQ(textOf(root->getChildByName("tips")), std::string(TimerMatchPromotoNode::SUCCESS_TIP) + "...");
    EXPECT_FALSE(root->getChildByName("desknum")->isVisible());
    shown.removeFromParent();
}

// The fee is the 200 shown on the button. With 199 coins the view raises its alert and the peer
// receives nothing; with 200 the request goes out, so the comparison must let an equal amount
// through.
TEST_F(TimerRoundScreensTest, ARevivalWithExactlyTheFeeIsSentAndOneLessIsRefusedHere) {
    start();
    loadRooms();
    // An eliminateTime of 0 sets no deadline in the past, so the countdown starts from the full
    // reviveDuration: 20, then 19 after one second.
    const Json state{{"state", R::REVIVE},
                     {"round", 1},
                     {"playerCount", 5},
                     {"matchRoomDataId", "timer-phz-1"},
                     {"eliminateTime", 0},
                     {"reviveDuration", 20},
                     {"props", {{"avoidRelegationScore", 1000}}},
                     {"roundConfigs", planOf("timer-phz-1")}};
    TimerMatchReviveNode& view = panelLayer().addChild(std::make_unique<TimerMatchReviveNode>(state));
    advance(0.2);
    eng::Node* root = view.layout();
    EXPECT_EQ(textOf(root->getChildByName("lab1")), "复活后积分恢复初始积分：1000");
    EXPECT_EQ(textOf(root->getChildByName("lab2")), "剩余人数：5");
    ASSERT_TRUE(view.getCost().has_value());
    EXPECT_EQ(textOf(root->getChildByPath("buttom/reviveBtn/lab2")), "200");
    passSeconds(1);
    advance(1.0);
    EXPECT_EQ(textOf(root->getChildByPath("buttom/timelab")), "19秒");
    // A second REVIVE update leaves the running countdown alone.
    view.updateInfo(state);
    EXPECT_TRUE(view.isCounting());

    setCoins(199);
    tapNode(root->getChildByPath("buttom/reviveBtn"));
    advance(0.5);
    EXPECT_TRUE(alertShown(TimerMatchReviveNode::SHORT_TEXT));
    // An empty list on the peer's side shows that the refusal was made by the view, without asking
    // the server.
    EXPECT_TRUE(receivedOn("match.avoidRelegation").empty());
    // The alert has to go before the button is tapped again.
    closeAlerts();
    setCoins(200);
    tapNode(root->getChildByPath("buttom/reviveBtn"));
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("match.avoidRelegation").empty(); }));
    // The first view is taken away before the second is added, so that only one revival view is
    // attached.
    view.removeFromParent();

    // A deadline already passed reads 0 seconds and counts nothing.
    Json passed = state;
    passed["eliminateTime"] = 1000;
    TimerMatchReviveNode& late = panelLayer().addChild(std::make_unique<TimerMatchReviveNode>(passed));
    // Read without advancing the clock: the label must be right as soon as the view is attached.
    EXPECT_EQ(textOf(late.layout()->getChildByPath("buttom/timelab")), "0秒");
    EXPECT_FALSE(late.isCounting());
    late.removeFromParent();
}

}  // namespace
