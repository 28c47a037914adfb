#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Scheduler.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

using test::HeadlessDirectorTest;
constexpr float kDt = Director::kFrameInterval;

class TimerTest : public HeadlessDirectorTest {
protected:
    // Frame numbers (1-based, counted from the call) on which the callback fired.
    std::vector<int> fired;
    int frame = 0;
    std::function<void(float)> record() {
        return [this](float) { fired.push_back(frame); };
    }
    void run(int frames, float dt = kDt) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            director().update(dt);
        }
    }
};

TEST_F(TimerTest, FiresOnTheFirstFrameAtOrAfterItsTime) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> expected;  // over 130 frames of 1/60 s
    };
    const Case cases[] = {
        {0.f, 1, 0.f, {1}},                      // delay 0: the next frame, not the current one
        {0.5f, 1, 0.5f, {30}},                   // 30 frames of 1/60 s reach 0.5 s exactly
        {1.f, kRepeatForever, -1.f, {60, 120}},  // first firing one interval after the call
        {0.f, 3, 0.f, {1, 2, 3}},                // every frame, three times
        {0.6f, 2, 0.1f, {6, 42}},
    };
    for (const Case& c : cases) {
        fired.clear();
        frame = 0;
        auto& n = scene().addChild(std::make_unique<Node>());
        n.schedule(record(), c.interval, c.repeat, c.delay).release();
        run(130);
        EXPECT_EQ(fired, c.expected) << "interval " << c.interval << " delay " << c.delay;
        scene().removeChild(n);
    }
}

TEST_F(TimerTest, LongFrameFiresOnceThenCountsFromNow) {
    auto& n = scene().addChild(std::make_unique<Node>());
    std::vector<float> since;
    n.schedule([&](float dt) { since.push_back(dt); }, 1.f).release();
    director().update(3.5f);  // several intervals in one frame: one firing, no burst
    EXPECT_EQ(since.size(), 1u);
    EXPECT_FLOAT_EQ(since[0], 3.5f);
    director().update(0.5f);
    EXPECT_EQ(since.size(), 1u);
    director().update(0.5f);  // one interval after the late firing
    ASSERT_EQ(since.size(), 2u);
    EXPECT_FLOAT_EQ(since[1], 1.f);
}

TEST_F(TimerTest, NodeTimerStopsWhenTheNodeLeavesAndWaitsUntilItEnters) {
    auto owned = std::make_unique<Node>();
    owned->schedule(record(), 0.f, kRepeatForever, 0.f).release();
    run(3);  // not in the tree yet: nothing runs
    EXPECT_TRUE(fired.empty());
    Node& n = scene().addChild(std::move(owned));
    run(2);
    EXPECT_EQ(fired, (std::vector<int>{4, 5}));
    TimerHandle h = n.scheduleOnce(record(), 10.f);
    scene().removeChild(n);
    run(3);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_FALSE(h.isActive());
    h.cancel();  // harmless after the owner is gone
}

TEST_F(TimerTest, CancelFromHandleAndFromInsideACallback) {
    auto& n = scene().addChild(std::make_unique<Node>());
    TimerHandle a = n.schedule(record(), 0.f, kRepeatForever, 0.f);
    TimerHandle self;
    int selfCalls = 0;
    self = n.schedule(
        [&](float) {
            ++selfCalls;
            self.cancel();
        },
        0.f, kRepeatForever, 0.f);
    run(2);
    a.cancel();
    EXPECT_FALSE(a.isActive());
    run(2);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(selfCalls, 1);
}

TEST_F(TimerTest, TimerAddedInACallbackWaitsForTheNextFrame) {
    auto& n = scene().addChild(std::make_unique<Node>());
    TimerHandle inner;
    n.scheduleOnce([&](float) { inner = n.scheduleOnce(record(), 0.f); }, 0.f).release();
    run(1);
    EXPECT_TRUE(fired.empty());
    run(1);
    EXPECT_EQ(fired, (std::vector<int>{2}));
}

TEST_F(TimerTest, SchedulerTimersBelongToNobody) {
    TimerHandle h = director().getScheduler().schedule(record(), 0.25f);
    run(30);
    EXPECT_EQ(fired, (std::vector<int>{15, 30}));
    h.cancel();
    run(30);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimerTest, TheHandleOwnsItsTimer) {
    auto& n = scene().addChild(std::make_unique<Node>());
    { TimerHandle dropped = n.schedule(record(), 0.f, kRepeatForever, 0.f); }
    TimerHandle replaced = n.scheduleOnce(record(), 0.f);
    replaced = n.scheduleOnce(record(), 0.05f);  // the first timer ends with the assignment
    n.scheduleOnce(record(), 0.f).release();     // fire and forget
    TimerHandle released = director().getScheduler().scheduleOnce(record(), 0.f);
    released.release();
    EXPECT_FALSE(released.isActive());
    run(4);
    EXPECT_EQ(fired, (std::vector<int>{1, 1, 3}));
    // A released timer still ends with its node.
    n.schedule(record(), 0.f, kRepeatForever, 0.f).release();
    scene().removeChild(n);
    run(2);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(TimerTest, AnObjectHoldingItsHandleNeedsNoDestructorToStopItsCallback) {
    // Without cancel-on-destroy the callback would run on a freed object (ASan reports it).
    struct Ticker {
        int ticks = 0;
        TimerHandle timer;
        explicit Ticker(Scheduler& s) : timer(s.schedule([this](float) { ++ticks; }, 0.f, kRepeatForever, 0.f)) {}
    };
    auto ticker = std::make_unique<Ticker>(director().getScheduler());
    run(2);
    EXPECT_EQ(ticker->ticks, 2);
    ticker.reset();
    run(2);
}

TEST_F(TimerTest, ACallbackMayDropItsOwnHandle) {
    auto& n = scene().addChild(std::make_unique<Node>());
    auto holder = std::make_unique<TimerHandle>();
    *holder = n.schedule(
        [&](float) {
            fired.push_back(frame);
            holder.reset();
        },
        0.f, kRepeatForever, 0.f);
    run(3);
    EXPECT_EQ(fired, (std::vector<int>{1}));
}

// Nodes that leave the frame's list, a few or most of them, in any order and from inside a
// pass, leave the others ticking once a frame in the order they came; one that comes back
// ticks after them.
TEST_F(TimerTest, NodesLeavingAndComingBackKeepTheOthersInTheirOrder) {
    std::vector<int> order;
    std::vector<Node*> nodes;
    std::vector<TimerHandle> handles;
    auto tick = [&](int i) { handles.push_back(nodes[i]->scheduleUpdate([&order, i](float) { order.push_back(i); })); };
    for (int i = 0; i < 9; ++i) {
        nodes.push_back(&scene().addChild(std::make_unique<Node>()));
        tick(i);
    }
    std::vector<std::unique_ptr<Node>> gone;
    auto leave = [&](std::initializer_list<int> which) {
        for (int i : which) gone.push_back(scene().detachChild(*nodes[i]));
    };
    leave({7, 1, 5, 3});
    nodes[3] = &scene().addChild(std::make_unique<Node>());
    tick(3);
    run(1);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 4, 6, 8, 3}));

    order.clear();
    leave({0, 6, 2, 4});
    run(1);
    EXPECT_EQ(order, (std::vector<int>{8, 3}));

    // Leaving from inside the pass: one that has ticked and one still to come.
    order.clear();
    nodes[1] = &scene().addChild(std::make_unique<Node>());
    handles.push_back(nodes[1]->scheduleUpdate([&](float) {
        order.push_back(1);
        leave({8, 5});
    }));
    nodes[5] = &scene().addChild(std::make_unique<Node>());
    tick(5);
    run(1);
    EXPECT_EQ(order, (std::vector<int>{8, 3, 1}));
    order.clear();
    run(1);
    EXPECT_EQ(order, (std::vector<int>{3, 1}));
}

}  // namespace
}  // namespace eng
