/*
 * Runs actions on a node in a director without a window and checks the node's state after known
 * amounts of time. Most tests start an action, step the director by whole frames or by one chosen
 * delta, then compare position, scale, visibility or a log of callbacks. Time reaches an action
 * only through the director's update, so the results do not depend on the real clock. Values in
 * mid-flight are compared with a tolerance, while end values are mostly compared exactly or as
 * equal floats, because an action has to land on its target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/EaseAction.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/Hide.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/RotateTo.h"
#include "engine/core/actions/ScaleBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Show.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/Speed.h"
#include "engine/core/actions/TintTo.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

using test::HeadlessDirectorTest;
constexpr float kDt = Director::kFrameInterval;

// Returns a unique_ptr, so passing the result straight to runAction, create or addChild hands over
// ownership.
template <class T, class... A>
std::unique_ptr<T> mk(A&&... a) {
    return std::make_unique<T>(std::forward<A>(a)...);
}

class ActionTest : public HeadlessDirectorTest {
protected:
    // The scene owns the node and this is only a reference to it. The base fixture is constructed
    // before this member, so scene() is ready when the initializer runs.
    Node& node = scene().addChild(mk<Node>());
    // Steps by the fixed frame interval, so n frames are n/60 s: 30 frames make half a second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().update(kDt);
    }
};

TEST_F(ActionTest, IntervalActionsReachExactValuesAtTheirTimes) {
    node.setPosition(0.f, 0.f);
    node.runAction(mk<MoveTo>(1.f, Vec2{120.f, -60.f}));
    frames(30);
    EXPECT_NEAR(node.getPositionX(), 60.f, 1e-3);
    EXPECT_NEAR(node.getPositionY(), -30.f, 1e-3);
    frames(30);  // 60 steps of 1/60 s end a 1 s action exactly, and it is gone
    EXPECT_EQ(node.getPosition(), (Vec2{120.f, -60.f}));
    EXPECT_EQ(node.getNumberOfRunningActions(), 0u);

    // ScaleBy multiplies the scale found at its start: 2 * 1.5 = 3 for x and 2 * 0.5 = 1 for y.
    // After 15 frames, half of 0.5 s, x is midway between 2 and 3.
    node.setScale(2.f);
    node.setOpacity(255);
    node.runAction(Spawn::create(mk<ScaleBy>(0.5f, 1.5f, 0.5f), mk<FadeOut>(0.25f),
                                 mk<TintTo>(0.5f, Color3B{0, 100, 200}), mk<RotateTo>(0.5f, 270.f)));
    frames(15);
    EXPECT_EQ(node.getOpacity(), 0);  // the short part is done, the long ones go on
    EXPECT_NEAR(node.getScaleX(), 2.5f, 1e-3);
    frames(15);
    EXPECT_FLOAT_EQ(node.getScaleX(), 3.f);
    EXPECT_FLOAT_EQ(node.getScaleY(), 1.f);
    EXPECT_EQ(node.getColor(), (Color3B{0, 100, 200}));
    EXPECT_FLOAT_EQ(node.getRotation(), 270.f);
}

TEST_F(ActionTest, RotateToTakesTheShortWay) {
    // From 350 to 10 the short way is +20 degrees, not -340. Halfway that gives 350 + 10 = 360,
    // and the value is left unwrapped rather than folded back to 0.
    node.setRotation(350.f);
    node.runAction(mk<RotateTo>(1.f, 10.f));
    frames(30);
    EXPECT_NEAR(node.getRotation(), 360.f, 1e-3);
}

TEST_F(ActionTest, SequenceHandsLeftoverTimeOnAndRunsInstantPartsInTurn) {
    std::vector<std::string> log;
    node.setPosition(0.f, 0.f);
    node.runAction(Sequence::create(mk<DelayTime>(0.5f), mk<CallFunc>([&] { log.push_back("a"); }), mk<Hide>(),
                                    mk<MoveBy>(1.f, Vec2{100.f, 0.f}), mk<Show>(),
                                    mk<CallFunc>([&] { log.push_back("b"); })));
    // Still inside the 0.5 s delay, so nothing after it may have run.
    director().update(0.4f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(node.isVisible());
    // The total is 0.75 s. The delay uses 0.5 s, the call and the hide take no time, and the
    // remaining 0.25 s moves the node by a quarter of 100.
    director().update(0.35f);  // 0.25 s into the move
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(node.isVisible());
    EXPECT_NEAR(node.getPositionX(), 25.f, 1e-3);
    // Ends the move exactly at 1.5 s. The show and the last call take no time, so they must run in
    // this same update and not one frame later.
    director().update(0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(node.isVisible());
    EXPECT_FLOAT_EQ(node.getPositionX(), 100.f);
}

TEST_F(ActionTest, CompositesDropNullPartsAndStopEachRunningPartOnce) {
    // Writes its name with + on start and - on stop, so the log shows both the order and the
    // number of these calls. It keeps a reference to the log, which therefore has to outlive the
    // action.
    struct Probe : ActionInterval {
        explicit Probe(float d, std::string& log, char name) : ActionInterval(d), log_(log), name_(name) {}
        void onStart() override { log_ += std::string(1, name_) + "+"; }
        void onStop() override { log_ += std::string(1, name_) + "-"; }
        std::string& log_;
        char name_;
    };
    std::string log;
    // The empty pointer stands between two real parts, so dropping it must not cut off the part
    // behind it. A sequence adds up durations, 0.5 + 0.5, while a spawn takes the longest, the
    // larger of 1 and 0.25.
    auto seq = Sequence::create(mk<Probe>(0.5f, log, 'a'), std::unique_ptr<Probe>(), mk<Probe>(0.5f, log, 'b'));
    auto spawn = Spawn::create(mk<Probe>(1.f, log, 'c'), std::unique_ptr<Probe>(), mk<Probe>(0.25f, log, 'd'));
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.f);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.f);
    ActionHandle s = node.runAction(std::move(seq));
    ActionHandle p = node.runAction(std::move(spawn));
    // At 0.3 s the part d has passed its 0.25 s and is stopped, a is still running and b has not
    // begun.
    director().update(0.3f);
    EXPECT_EQ(log, "c+d+a+d-");  // a spawn starts its parts with itself, a sequence on its first step
    s.stop();
    p.stop();
    // Stopping the sequence reaches a but not b, which never started. Stopping the spawn reaches c
    // but not d, which was already stopped.
    EXPECT_EQ(log, "c+d+a+d-a-c-");
}

TEST_F(ActionTest, RepeatRestartsFromTheNodeStateAndEndsExactly) {
    int calls = 0;
    node.setPosition(0.f, 0.f);
    // Each run of MoveBy starts from where the node stands, so three runs add up to 30 instead of
    // returning to the first start.
    node.runAction(mk<Repeat>(Sequence::create(mk<MoveBy>(0.5f, Vec2{10.f, 0.f}), mk<CallFunc>([&] { ++calls; })), 3));
    // 45 frames are 0.75 s: one full run gives 10 and half of the second gives 5, with its call
    // still to come.
    frames(45);  // 1.5 runs
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node.getPositionX(), 15.f, 1e-3);
    director().update(10.f);  // one long frame finishes every run left
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(node.getPositionX(), 30.f);
    EXPECT_EQ(node.getNumberOfRunningActions(), 0u);

    int instant = 0;
    // The repeated action has no duration, so no time is used up between the runs and all four fit
    // into one frame.
    node.runAction(mk<Repeat>(mk<CallFunc>([&] { ++instant; }), 4));
    frames(1);
    EXPECT_EQ(instant, 4);
}

TEST_F(ActionTest, RepeatForeverOfWaitAndCallFiresEveryInterval) {
    // The shape of the application-wide repeating timer: first call one interval after.
    std::vector<int> at;
    int frame = 0;
    node.runAction(
        mk<RepeatForever>(Sequence::create(mk<DelayTime>(0.5f), mk<CallFunc>([&] { at.push_back(frame); }))));
    // The loop counts with the variable the callback captured by reference, so each call records
    // the number of the frame it ran in.
    for (frame = 1; frame <= 100; ++frame) director().update(kDt);
    EXPECT_EQ(at, (std::vector<int>{30, 60, 90}));
    // The 100 frames leave 10 frames, about 0.167 s, in the fourth run. Adding 1.25 s gives about
    // 1.417 s, enough for two more full runs of 0.5 s, so the count goes from 3 to 5.
    director().update(1.25f);  // a long frame carries the leftover into the next run
    EXPECT_EQ(at.size(), 5u);
}

TEST_F(ActionTest, EasingsKeepTheirEndPoints) {
    const Ease all[] = {Ease::Linear,       Ease::SineIn,    Ease::SineOut,   Ease::SineInOut,  Ease::QuadIn,
                        Ease::QuadOut,      Ease::QuadInOut, Ease::CubicIn,   Ease::CubicOut,   Ease::CubicInOut,
                        Ease::BackIn,       Ease::BackOut,   Ease::BackInOut, Ease::ElasticIn,  Ease::ElasticOut,
                        Ease::ElasticInOut, Ease::BounceIn,  Ease::BounceOut, Ease::BounceInOut};
    for (Ease e : all) {
        EXPECT_NEAR(applyEase(e, 0.f), 0.f, 1e-5) << static_cast<int>(e);
        EXPECT_NEAR(applyEase(e, 1.f), 1.f, 1e-5) << static_cast<int>(e);
    }
    // Shapes: in-curves lag, out-curves lead, in-out meet at the middle, back overshoots.
    EXPECT_NEAR(applyEase(Ease::QuadIn, 0.5f), 0.25f, 1e-6);
    // An out-curve mirrors its in-curve: 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_NEAR(applyEase(Ease::CubicOut, 0.5f), 0.875f, 1e-6);
    EXPECT_NEAR(applyEase(Ease::SineInOut, 0.5f), 0.5f, 1e-6);
    // At 0.5 the usual bounce curve is in its second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 =
    // 0.765625.
    EXPECT_NEAR(applyEase(Ease::BounceOut, 0.5f), 0.765625f, 1e-6);
    EXPECT_LT(applyEase(Ease::BackIn, 0.2f), 0.f);
    EXPECT_GT(applyEase(Ease::BackOut, 0.8f), 1.f);
    // Same curve and same time, so a difference can only come from the third argument.
    EXPECT_NE(applyEase(Ease::ElasticOut, 0.3f, 0.3f), applyEase(Ease::ElasticOut, 0.3f, 0.6f));

    node.setPosition(0.f, 0.f);
    // BackOut runs past 100 on its way, so this checks that the last step still lands on the
    // target.
    node.runAction(mk<EaseAction>(mk<MoveTo>(1.f, Vec2{100.f, 0.f}), Ease::BackOut));
    frames(60);
    EXPECT_FLOAT_EQ(node.getPositionX(), 100.f);
}

TEST_F(ActionTest, SpeedScalesTime) {
    node.setPosition(0.f, 0.f);
    // At speed 2, 15 frames of 0.25 s count as 0.5 s for the inner move, and 30 frames complete
    // its full second.
    node.runAction(mk<Speed>(mk<MoveTo>(1.f, Vec2{100.f, 0.f}), 2.f));
    frames(15);
    EXPECT_NEAR(node.getPositionX(), 50.f, 1e-3);
    frames(15);
    EXPECT_FLOAT_EQ(node.getPositionX(), 100.f);
    EXPECT_EQ(node.getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StopByHandleAndTagAndActionsEndWithTheirNode) {
    ActionHandle h = node.runAction(mk<MoveBy>(1.f, Vec2{60.f, 0.f}));
    auto tagged = mk<FadeOut>(1.f);
    tagged->setTag(7);
    node.runAction(std::move(tagged));
    EXPECT_NE(node.getActionByTag(7), nullptr);
    // Lets both actions run for 0.1 s of their 1 s, so they are stopped in mid-flight and not
    // before their start or after their end.
    frames(6);
    h.stop();
    node.stopActionByTag(7);
    EXPECT_FALSE(h.isActive());
    const Vec2 p = node.getPosition();
    const uint8_t o = node.getOpacity();
    frames(6);
    EXPECT_EQ(node.getPosition(), p);
    EXPECT_EQ(node.getOpacity(), o);

    int calls = 0;
    ActionHandle pending = node.runAction(Sequence::create(mk<DelayTime>(0.1f), mk<CallFunc>([&] { ++calls; })));
    // Detaching returns ownership of the node, so the object lives on and the node reference stays
    // valid. Its actions end all the same.
    auto detached = node.detachFromParent();
    EXPECT_FALSE(pending.isActive());
    scene().addChild(std::move(detached));
    // 20 frames are about 0.33 s, well past the 0.1 s delay, so the call would have come if adding
    // the node again had revived the action.
    frames(20);
    EXPECT_EQ(calls, 0);
}

// Handles stopped in any order, with stopped entries still waiting to be cleared away and new
// actions added among them, stop exactly their own action; a handle stopped twice changes nothing.
TEST_F(ActionTest, ManyHandlesStoppedOneByOneStopOnlyTheirOwnAction) {
    constexpr int kCount = 200;
    // Sized for both batches up front, because the callbacks hold a reference to this vector while
    // each one keeps its own copy of i.
    std::vector<int> fired(kCount * 2, 0);
    std::vector<ActionHandle> handles;
    auto add = [&](int i) {
        handles.push_back(
            node.runAction(Sequence::create(mk<DelayTime>(0.5f), mk<CallFunc>([&fired, i] { ++fired[i]; }))));
    };
    for (int i = 0; i < kCount; ++i) add(i);
    // Every third one, from the back, then every other of the rest from the front.
    for (int i = kCount - 1; i >= 0; i -= 3) node.stopAction(handles[i]);
    // Some even entries, such as 196, were already stopped by the loop from the back, so this also
    // stops handles a second time.
    for (int i = 0; i < kCount; i += 2) node.stopAction(handles[i]);
    for (int i = kCount; i < kCount * 2; ++i) add(i);
    // Entry 199 was the first one stopped. Its old handle must not hit one of the 200 actions
    // added since.
    node.stopAction(handles[kCount - 1]);
    // Repeats the choice of the two loops above: 199, 196 down to 1, and the even numbers, both
    // within the first batch only.
    auto stopped = [](int i) { return i < kCount && ((kCount - 1 - i) % 3 == 0 || i % 2 == 0); };
    // The first batch loses 67 + 100 - 33 = 134 entries, as 33 were chosen by both loops. That
    // leaves 66 + 200 = 266 running.
    size_t running = 0;
    for (int i = 0; i < kCount * 2; ++i) {
        EXPECT_EQ(handles[i].isActive(), !stopped(i)) << i;
        running += stopped(i) ? 0 : 1;
    }
    EXPECT_EQ(node.getNumberOfRunningActions(), running);
    frames(40);
    for (int i = 0; i < kCount * 2; ++i) EXPECT_EQ(fired[i], stopped(i) ? 0 : 1) << i;
    EXPECT_EQ(node.getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfWaitsForTheRemovalPointOfTheFrame) {
    bool seenInTree = false;
    auto& parent = scene().addChild(mk<Node>());
    auto& child = parent.addChild(mk<Node>());
    // Becomes false once the node is destroyed. After the frame only this may be asked, since the
    // child reference no longer points to a live node.
    NodeRef ref = child.getRef();
    child.runAction(
        Sequence::create(mk<RemoveSelf>(), mk<CallFunc>([&] { seenInTree = child.getParent() == &parent; })));
    frames(1);
    EXPECT_TRUE(seenInTree);  // still attached while its own action runs
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent.getChildrenCount(), 0u);
}

TEST_F(ActionTest, ActionRunBeforeEnteringStartsOnEntry) {
    auto owned = mk<Node>();
    owned->setPosition(0.f, 0.f);
    owned->runAction(mk<MoveTo>(0.5f, Vec2{50.f, 0.f}));
    // Outside the scene the action gets no time, so these 10 frames must not count towards its 0.5
    // s.
    frames(10);
    EXPECT_EQ(owned->getPositionX(), 0.f);
    // Moving the unique_ptr leaves the node at its address. From here 30 frames are the full
    // duration, counted from entry.
    Node& n = scene().addChild(std::move(owned));
    frames(30);
    EXPECT_FLOAT_EQ(n.getPositionX(), 50.f);
}

}  // namespace
}  // namespace eng
