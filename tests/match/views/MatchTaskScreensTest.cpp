// The tasks of the rated tables, headless on the stepped clock: the task button by level, the
// welfare task's creation animation, the popup and the reward panel with their timers, the rule
// that a dialog's class name holds one dialog, and a gold table of the peer's demo world.
#include "core/event/EventCallbacks.h"
#include "core/manager/AudioManager.h"
#include "core/view/BaseNode.h"
#include "core/view/BaseScene.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "lobby/views/panel/task/TaskPanel.h"
#include "match/config/MatchEnums.h"
#include "match/controller/MatchTaskController.h"
#include "match/controller/RateMatchController.h"
#include "match/model/rate/RateMatchData.h"
#include "match/model/task/MatchTaskData.h"
#include "match/views/MatchScreensBed.h"
#include "match/views/panel/task/TaskButtonNode.h"
#include "match/views/panel/task/TaskCreateAnimation.h"
#include "match/views/panel/task/TaskFinishPanel.h"
#include "match/views/panel/task/TaskPanel.h"
#include "names/MatchEventConfig.h"

using match::TaskFinishPanel;

namespace {

namespace M = MatchEventConfig;
// Carried by each hand-made push unless a test passes another code; kRoom + 1 stands for a room
// the client does not hold.
constexpr int kRoom = 123456;

// Amounts climb by 1000 so that a label's text tells which reward it shows: awards(3) gives 1000,
// 2000, 3000, and the second slot must read 2000. awards(0) is an empty array, not null.
Json awards(int n) {
    Json out = Json::array();
    for (int i = 0; i < n; ++i) out.push_back({{"itemId", 0}, {"num", 1000 * (i + 1)}});
    return out;
}

// A null level leaves the key out altogether, which is how the default level is reached; level 0
// is written and is a different case.
Json task(Json level, int rewards, bool done = false) {
    Json t{{"name", "福利宝箱"}, {"awards", awards(rewards)}, {"done", done}};
    if (!level.is_null()) t["level"] = level;
    return t;
}

// Feeds hand-made pushes straight to the task controller, so most tests need no real table. The
// order is start(), then seat(), then displayTaskInfo() for the popup or finishTask() for the
// rewards, since both work from the tasks the controller already holds.
class MatchTaskScreensTest : public MatchScreensBed {
protected:
    MatchTaskController& tasks() { return MatchTaskController::getInstance(); }

    // A room push of the room form for the own player (and a robot) with these tasks.
    static Json push(const Json& tasks, int type = MatchEnums::RoomGameType::RATE_MATCH, int code = kRoom) {
        // The own entry goes second, behind a robot with a level 3 task, so code that just took
        // the first player would be caught by the level it reads. Null tasks leave the own entry
        // without the key.
        Json own{{"guid", kUserId}};
        if (!tasks.is_null()) own["tasks"] = tasks;
        // The players sit under "room"; a test that wants the push of the room itself takes
        // ["room"] from this result.
        return {{"room",
                 {{"code", code},
                  {"type", type},
                  {"config", {{"game", "phz"}}},
                  {"players", Json::array({Json{{"guid", 900001}, {"tasks", Json::array({task(3, 1)})}}, own})}}}};
    }
    // The HUD's holder, standing in the running scene's top-right corner.
    eng::Node& holder() {
        // Built on the first call and reused while the reference still holds it, so buttons keep
        // one parent. It needs a running scene, hence only after start().
        if (!holder_.get()) {
            auto node = std::make_unique<eng::Node>();
            node->setPosition(560, 300);
            holder_ = SceneManager::getInstance().getRunScene()->addChild(std::move(node), 0, "TaskRoot").getRef();
        }
        return *holder_.get();
    }
    TaskButtonNode* button() { return dynamic_cast<TaskButtonNode*>(tasks().getTaskButton()); }
    // A null root gives null instead of a crash, so lookups can be chained on a node that may be
    // absent.
    static eng::Node* in(eng::Node* root, const std::string& path) {
        return root ? root->getChildByPath(path) : nullptr;
    }
    // A missing node and a hidden one both give false. Where the difference matters, check the
    // node itself with in() first.
    static bool shown(eng::Node* root, const std::string& path) {
        eng::Node* n = in(root, path);
        return n && n->isVisible();
    }
    // An empty name covers a missing node, one that is no skeleton and a hidden one, so comparing
    // with "" means that nothing is seen playing there.
    static std::string playing(eng::Node* root, const std::string& path) {
        auto* s = dynamic_cast<eng::SkeletonAnimation*>(in(root, path));
        return s && s->isVisible() ? s->getCurrentAnimationName() : std::string();
    }
    // Null once the animation has left the layer, which is how the tests see both that it never
    // started and that it is over.
    static BaseNode* creation() {
        return dynamic_cast<BaseNode*>(
            SceneManager::getInstance().getWindNode()->getChildByName("TaskCreateAnimation"));
    }
    // A table of this room with a button built for its tasks.
    void seat(const Json& list, bool sync = false) {
        // The reply comes first because the button is built from the tasks it stores. With sync
        // false a welfare task gets its creation animation; with true it is treated as a return to
        // the room and gets none.
        tasks().processGetTaskReply(push(list), sync);
        tasks().getTaskNode(holder());
    }
    // Counted apart from the fixture: a dialog still open when the test ends closes after it.
    std::shared_ptr<int> closes = std::make_shared<int>(0);
    // The lambda copies the shared pointer and not the fixture, so a dialog that closes after the
    // test still counts into live memory.
    std::function<void()> counted() {
        return [closes = closes] { ++*closes; };
    }
    // Only a reference: the node was moved into the scene, which owns it.
    eng::NodeRef holder_;
};

// A missing level reads as 1. Levels 1 to 3 show that many lit stars by hiding the "off" nodes:
// level 2 hides star2_off and keeps star3_off. The rest show the box. Button and popup do not
// split alike: level 4 has the box on the button but the plain group in the popup.
TEST_F(MatchTaskScreensTest, TheButtonShowsStarsOrTheBoxByLevelAndThePopupItsGroup) {
    start();
    struct Case {
        Json level;
        bool welfare, star2Off, star3Off;
        const char* popupGroup;
    } cases[] = {{nullptr, false, true, true, "task_layout"},  {1, false, true, true, "task_layout"},
                 {2, false, false, true, "task_layout"},       {3, false, false, false, "task_layout"},
                 {4, true, true, true, "task_layout"},         {0, true, true, true, "welfare_task_layout"},
                 {-1, true, true, true, "welfare_task_layout"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.dump());
        // Tasks are counted from 1, so index 1 reads the only entry of this array.
        const MatchTaskData data(Json::array({task(c.level, 1)}));
        TaskButtonNode node(data, 1);
        EXPECT_EQ(shown(node.layout(), "welfare_task"), c.welfare);
        EXPECT_EQ(shown(node.layout(), "simple_task"), !c.welfare);
        if (!c.welfare) {
            EXPECT_EQ(shown(node.layout(), "simple_task/star2_off"), c.star2Off);
            EXPECT_EQ(shown(node.layout(), "simple_task/star3_off"), c.star3Off);
        }
        EXPECT_EQ(textOf(in(node.layout(), c.welfare ? "welfare_task/task_name" : "simple_task/task_name")),
                  "福利宝箱");
        EXPECT_STREQ(match::TaskPanel::groupFor(data.getTaskLevel(1)), c.popupGroup);
    }
    // The button's animations by status.
    const MatchTaskData welfare(Json::array({task(0, 1)}));
    TaskButtonNode flash(welfare, 1);
    flash.openAnimation(MatchEnums::TaskBtnAniStatus::FLASH);
    EXPECT_EQ(playing(flash.layout(), "welfare_task/flash_animation"), "guang-DH");
    EXPECT_EQ(playing(flash.layout(), "welfare_task/box_animation"), "");
    // The box stays still under FLASH and starts only with this status, so the two calls must be
    // checked in this order on the one node.
    flash.openAnimation(7);
    EXPECT_EQ(playing(flash.layout(), "welfare_task/box_animation"), "DH_box");
}

TEST_F(MatchTaskScreensTest, TheTaskDataReadsDefaultsAndTakesOnlyTheOwnPlayerOfTheHeldRoom) {
    start();
    // Built from null, the data still answers each getter: level 1, not finished, no awards.
    // Callers need not test hasTasks() before reading.
    const MatchTaskData none(nullptr);
    EXPECT_FALSE(none.hasTasks());
    EXPECT_EQ(none.getTaskLevel(1), 1);
    EXPECT_FALSE(none.isFinish(1));
    EXPECT_TRUE(none.getAwards(1).empty());
    tasks().processGetTaskReply(push(Json::array({task(2, 2)})));
    ASSERT_NE(tasks().getTaskData(), nullptr);
    EXPECT_EQ(tasks().getTaskData()->getTaskLevel(1), 2) << "the own entry, not the robot's";
    EXPECT_EQ(tasks().getRoomCode(), kRoom);
    // Another room's push of the room form leaves the tasks; a push of the room itself does not
    // look at room type or code.
    tasks().updateTask(push(Json::array({task(3, 1)}), 4, kRoom + 1));
    // Still 2: the push differed from the held room in type and code, and its level 3 was dropped.
    EXPECT_EQ(tasks().getTaskData()->getTaskLevel(1), 2);
    // Without the outer "room" key the same level 3 is taken, although the code is 123457 and the
    // held one 123456.
    tasks().updateTask(push(Json::array({task(3, 1)}), 1, kRoom + 1)["room"]);
    EXPECT_EQ(tasks().getTaskData()->getTaskLevel(1), 3);
    // A push without the own player leaves them too.
    tasks().updateTask({{"players", Json::array({Json{{"guid", 900001}}})}});
    EXPECT_EQ(tasks().getTaskData()->getTaskLevel(1), 3);
}

TEST_F(MatchTaskScreensTest, AWelfareTaskOpensItsBoxAndThePopupWaitsForIt) {
    start();
    // With effects off no sound reports its end: the animation still goes.
    AudioManager::setPlayEffect(false);
    seat(Json::array({task(0, 2)}));
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(shown(button()->layout(), "welfare_task"));
    ASSERT_NE(creation(), nullptr) << "on the toast layer";
    EXPECT_FALSE(shown(creation()->layout(), "center_animation"));
    // Asked for while the creation animation is still under way, so the request has to be kept
    // until the box opens.
    tasks().displayTaskInfo(counted());
    advance(1.05);
    EXPECT_EQ(playing(creation()->layout(), "center_animation"), "DH_FLRW");
    EXPECT_EQ(playing(button()->layout(), "welfare_task/box_animation"), "");
    // 1.05 + 0.9 = 1.95 s since the request, just short of the 2 s wait; the next 0.1 s brings it
    // to 2.05 s, past it.
    advance(0.9);
    EXPECT_EQ(panel("TaskPanel"), nullptr) << "the popup waits 2 s after the start hook";
    advance(0.1);
    EXPECT_EQ(playing(button()->layout(), "welfare_task/box_animation"), "DH_box");
    EXPECT_EQ(playing(button()->layout(), "welfare_task/flash_animation"), "guang-DH");
    // The popup still has to load after the wait, so it is pumped for and not expected at an exact
    // time.
    ASSERT_TRUE(pumpUntil([] { return panel("TaskPanel") != nullptr; }));
    advance(0.3);
    EXPECT_TRUE(shown(panel("TaskPanel")->layout(), "welfare_task_layout"));
    EXPECT_FALSE(shown(panel("TaskPanel")->layout(), "task_layout"));
    EXPECT_TRUE(shown(panel("TaskPanel")->layout(), "welfare_task_layout/two_awards"));
    shoot("task_popup_welfare");
    // The animation goes a set time after its second sound started, sound or none.
    advance(TaskCreateAnimation::REMOVE_AFTER_SOUND_SECONDS);
    EXPECT_EQ(creation(), nullptr);
    // The popup has already been up during the animation's removal, so one more full SHOW_SECONDS
    // is surely enough for it to close.
    advance(match::TaskPanel::SHOW_SECONDS);
    EXPECT_EQ(panel("TaskPanel"), nullptr) << "closed 5 s after it loaded";
    EXPECT_EQ(*closes, 1);
}

TEST_F(MatchTaskScreensTest, OnReturnToARoomTheBoxOpensWithoutAnimationOrDelay) {
    start();
    // With sync true the box is already open, without the flash that goes with a fresh one.
    seat(Json::array({task(0, 1)}), true);
    EXPECT_EQ(creation(), nullptr);
    EXPECT_EQ(playing(button()->layout(), "welfare_task/box_animation"), "DH_box");
    EXPECT_EQ(playing(button()->layout(), "welfare_task/flash_animation"), "");
    tasks().displayTaskInfo();
    ASSERT_TRUE(pumpUntil([] { return panel("TaskPanel") != nullptr; }));
    // Tasks gone empty take the button away.
    tasks().processGetTaskReply(push(Json::array()), true);
    EXPECT_EQ(button(), nullptr);
}

TEST_F(MatchTaskScreensTest, ThePopupShowsTwoRewardsAndASecondRequestOpensNothing) {
    start();
    // Three rewards at level 2: the popup has room for two, so the third must not bring up another
    // group.
    seat(Json::array({task(2, 3)}));
    tasks().displayTaskInfo(counted());
    ASSERT_TRUE(pumpUntil([] { return panel("TaskPanel") != nullptr && panel("TaskPanel")->isActive(); }));
    BasePanel* first = panel("TaskPanel");
    // The second request comes 2 s into the first popup's time. Checks follow at about 4.9 s (2 +
    // 0.5 + 2.4), still open, and 5.7 s, gone. Had the second request restarted the timer, the
    // popup would have lasted to 7 s or more.
    advance(2);
    tasks().displayTaskInfo(counted());
    advance(0.5);
    EXPECT_EQ(panel("TaskPanel"), first);
    eng::Node* group = in(first->layout(), "task_layout");
    EXPECT_TRUE(shown(group, "two_awards"));
    EXPECT_FALSE(shown(group, "one_award"));
    EXPECT_EQ(textOf(in(group, "two_awards/num2")), "2000");
    EXPECT_NE(in(group, "two_awards/icon2/itemIcon"), nullptr);
    shoot("task_popup_simple");
    advance(2.4);
    EXPECT_NE(panel("TaskPanel"), nullptr);
    advance(0.8);
    EXPECT_EQ(panel("TaskPanel"), nullptr) << "5 s after the first one loaded, and its 0.5 s scaling";
    EXPECT_EQ(*closes, 1) << "the second request opened nothing, so its callback never runs";
}

TEST_F(MatchTaskScreensTest, ADoneTaskFliesItsRewardsAndThePanelGoesWhenTheyLand) {
    start();
    // Five rewards, more than the panel's three slots, to reach the upper limit.
    seat(Json::array({task(0, 5, true)}));
    tasks().finishTask(counted());
    ASSERT_TRUE(pumpUntil([] { return panel("TaskFinishPanel") != nullptr && panel("TaskFinishPanel")->isActive(); }));
    advance(0.1);
    BasePanel* finish = panel("TaskFinishPanel");
    eng::Node* items = in(finish->layout(), "adaptive_top/task_layout/three_item");
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->isVisible());
    EXPECT_EQ(textOf(in(items, "count3")), "+3000");
    EXPECT_NE(finish->layout()->getChildByName("fly3"), nullptr);
    EXPECT_EQ(finish->layout()->getChildByName("fly4"), nullptr) << "three rewards at most";
    advance(0.9);
    EXPECT_EQ(playing(finish->layout(), "adaptive_top/three_ani/ani3"), "animation");
    EXPECT_EQ(playing(finish->layout(), "task_finish_layout/ani_node"), "animation");
    // The panel's button lies over the table's by design: the table's is set aside for the shot.
    holder().setVisible(false);
    shoot("task_finish");
    holder().setVisible(true);
    // A second check while the panel is open lays its button into it.
    tasks().finishTask(counted());
    int buttons = 0;
    // Counts direct children only; each finishTask() call has added one button, so two calls give
    // 2 in the one panel.
    for (const auto& child : finish->getChildren()) buttons += child->getName() == "taskButton";
    EXPECT_EQ(buttons, 2);
    // About 1.0 s has passed since the panel became active (0.1 + 0.9), so this stops 0.2 s before
    // FLIGHT_AT. The next 0.3 s ends 0.1 s after it, when the rewards are in the air and the row
    // they left is hidden.
    advance(TaskFinishPanel::FLIGHT_AT - 1.2);
    EXPECT_FALSE(shown(finish->layout(), "fly1"));
    advance(0.3);
    EXPECT_TRUE(shown(finish->layout(), "fly1"));
    EXPECT_FALSE(shown(finish->layout(), "adaptive_top/task_layout"));
    // Ends 0.05 s before the landing: FLIGHT_AT + 0.1 + FLIGHT_SECONDS - 0.15. The last 0.2 s
    // carries it over.
    advance(TaskFinishPanel::FLIGHT_SECONDS - 0.15);
    EXPECT_EQ(panel("TaskFinishPanel"), finish);
    // Closed when the flight lands, so the round's result below takes touches again.
    advance(0.2);
    EXPECT_EQ(panel("TaskFinishPanel"), nullptr);
    // Both finishTask() calls passed a callback, but one panel closed, so one ran.
    EXPECT_EQ(*closes, 1);
}

TEST_F(MatchTaskScreensTest, ADoneTaskWithoutRewardsShowsTheEmptyThreeGroupAndFliesNothing) {
    start();
    // Zero rewards fall to the "three" group, as groupPrefix(0) does, with no fly nodes made for
    // it.
    seat(Json::array({task(2, 0, true)}));
    tasks().finishTask();
    ASSERT_TRUE(pumpUntil([] { return panel("TaskFinishPanel") != nullptr && panel("TaskFinishPanel")->isActive(); }));
    advance(0.1);
    EXPECT_TRUE(shown(panel("TaskFinishPanel")->layout(), "adaptive_top/task_layout/three_item"));
    EXPECT_EQ(panel("TaskFinishPanel")->layout()->getChildByName("fly1"), nullptr);
}

TEST_F(MatchTaskScreensTest, InARoomOfAnotherTypeNeitherPopupNorRewardPanelOpens) {
    start();
    // The task is done and has a reward, so the room's type is the only thing left to keep the
    // reward panel shut.
    tasks().processGetTaskReply(push(Json::array({task(1, 1, true)}), 1)["room"]);
    tasks().getTaskNode(holder());
    ASSERT_NE(button(), nullptr) << "the button is built whenever the table asks";
    tasks().displayTaskInfo(counted());
    tasks().finishTask(counted());
    // Longer than the 2 s a popup may wait, so an absent panel is not merely a late one.
    advance(3);
    EXPECT_EQ(panel("TaskPanel"), nullptr);
    EXPECT_EQ(panel("TaskFinishPanel"), nullptr);
    // A refused request drops its callback; it is not run as if a dialog had closed.
    EXPECT_EQ(*closes, 0);
}

TEST_F(MatchTaskScreensTest, RewardsFlyToTheSeatOfTheGameAndTheScreenWidth) {
    struct Case {
        const char* game;
        float width, height;
        eng::Vec2 seat;
    } cases[] = {{"phz", 1334, 750, {-614, -288}},    {"phz", 1624, 750, {-714, -268}},
                 {"vxhzmj", 1624, 750, {-685, -130}}, {"vxhzmj", 1334, 750, {-695, -130}},
                 {"tosk", 1624, 750, {-714, -268}},   {"vxzzmj", 1334, 750, {-614, -288}}};
    // The seat depends on both game and width: phz moves from x -614 to -714 between 1334 and
    // 1624, while vxhzmj goes the other way, -695 to -685, at the same height. seatFor() is
    // static, so no start() is needed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.width));
        const eng::Vec2 seat = TaskFinishPanel::seatFor(c.game, c.width, 0, c.height);
        EXPECT_FLOAT_EQ(seat.x, c.seat.x);
        EXPECT_FLOAT_EQ(seat.y, c.seat.y);
    }
    EXPECT_EQ(TaskFinishPanel::groupPrefix(0), "three");
    EXPECT_EQ(TaskFinishPanel::groupPrefix(2), "two");
    EXPECT_EQ(TaskFinishPanel::groupPrefix(5), "three");
}

TEST_F(MatchTaskScreensTest, ANameHeldByAnotherAreasDialogOpensNothing) {
    start();
    // The lobby's daily-task dialog, of the same class name.
    ::TaskPanel::registerClass();
    // The lobby's class is written with a leading :: since match::TaskPanel has the same class
    // name, and the panel manager finds dialogs by that name.
    BasePanel* other = PanelManager::getInstance().createPanel(::TaskPanel::MODULE_PATH, {}, false, false,
                                                               {{"taskData", Json::array()}});
    ASSERT_NE(dynamic_cast<::TaskPanel*>(other), nullptr);
    EXPECT_EQ(PanelManager::getInstance().heldPanel(MatchTaskController::TASK_PANEL), other);
    seat(Json::array({task(2, 1)}));
    tasks().displayTaskInfo(counted());
    advance(1);
    EXPECT_EQ(panel("TaskPanel"), other);
    // The name cannot tell the two dialogs apart; only the cast shows that the match popup did not
    // open.
    EXPECT_EQ(dynamic_cast<match::TaskPanel*>(panel("TaskPanel")), nullptr);
    // Destroying the lobby's dialog frees the name. The earlier request was dropped, not queued,
    // so nothing opens until displayTaskInfo() is called again below.
    other->destroy(true);
    advance(0.2);
    EXPECT_EQ(*closes, 0);
    tasks().displayTaskInfo(counted());
    ASSERT_TRUE(pumpUntil([] { return dynamic_cast<match::TaskPanel*>(panel("TaskPanel")) != nullptr; }));
}

}  // namespace

namespace {

// A gold table of the demo world, whose first room gives a welfare task done after one round.
class GoldTableTaskTest : public MatchTaskScreensTest {
protected:
    // Null-checked because it is polled while scenes change; no scene simply means not there yet.
    static bool atTable() {
        const BaseScene* scene = SceneManager::getInstance().getRunScene();
        return scene && scene->getClsName() == "PHZGameScene";
    }
    // Takes the client through the real entry to a rated room. It returns void because the fatal
    // ASSERT macros require it, and a failed one leaves only this helper, not the calling test.
    void sitDown() {
        setCoins(3000);
        RateMatchController& rated = RateMatchController::getInstance();
        rated.requestEnterRate(1001, false);
        // The match must have arrived before the next line reads a room from it.
        ASSERT_TRUE(pumpUntil([&] { return rated.getCurrentMatch() != nullptr; }));
        rated.enterRateGame(rated.getCurrentMatch()->getRateRoom("rate-phz-20"), false);
        // Each second of the peer's, the client takes in what the peer sent before the next.
        for (int i = 0; i < 60 && !atTable(); ++i) {
            passSeconds(1);
            hd_->pumpUntil(atTable, eng::Director::kFrameInterval, 60);
        }
        // The loop gives up quietly after 60 simulated seconds; this is what reports that the
        // table never came.
        ASSERT_TRUE(pumpUntil(atTable));
    }
};

TEST_F(GoldTableTaskTest, TheWelfareTaskIsShownAtTheTableAndItsRewardsComeAfterTheRound) {
    start();
    sitDown();
    // Here the tasks come from the peer and not from push(), so the path from the server's data to
    // the button is covered too.
    ASSERT_NE(tasks().getTaskData(), nullptr);
    EXPECT_EQ(tasks().getRoomType(), MatchEnums::RoomGameType::RATE_MATCH);
    EXPECT_EQ(tasks().getTaskData()->getTaskName(1), "福利宝箱");
    ASSERT_TRUE(pumpUntil([this] { return button() != nullptr; }));
    // The parent is the table's own node of this name; holder() is never called in this test.
    EXPECT_EQ(button()->getParent()->getName(), "TaskRoot");
    ASSERT_TRUE(pumpUntil([] { return panel("TaskPanel") != nullptr; })) << "opened after the start hook";
    advance(0.8);
    EXPECT_TRUE(shown(panel("TaskPanel")->layout(), "welfare_task_layout/two_awards"));
    shoot("task_table_popup");
    // The round is played out on the peer's clock; 2 s after its result the rewards come.
    const auto finishing = [] { return panel("TaskFinishPanel") != nullptr; };
    // Steps of one second let the round's own timers run in order. The limit of 3000 steps keeps a
    // round that never ends from hanging the test, and the assertion after it then fails.
    for (int i = 0; i < 3000 && !finishing(); ++i) {
        passSeconds(1);
        hd_->pumpUntil(finishing, eng::Director::kFrameInterval, 3);
    }
    ASSERT_TRUE(finishing());
    // The same task the popup announced, now marked done by the peer's data after the round.
    EXPECT_TRUE(tasks().getTaskData()->isFinish(1));
    ASSERT_TRUE(pumpUntil([] { return panel("TaskFinishPanel") == nullptr; })) << "gone once the rewards landed";
}

}  // namespace
