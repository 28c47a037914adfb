// Taps on list rows that let the touch through: moves, leaving the row, the latch, hidden
// rows, rows scrolled out of the list and cancelled touches; the default pressed look.
#include "club/views/components/ClubAddClickNoSwallowComponent.h"

#include <gtest/gtest.h>

#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "core/gui/NodeExtras.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using eng::TouchPhase;

// Puts a 400 by 60 row into a 400 by 300 list on a headless scene, sends touch phases straight to
// the dispatcher and counts the taps, presses and releases that come back. The recogniser reports
// taps through the callback given to run(), while the pressed look goes through the hooks in the
// row's NodeExtras, so the two are counted apart. The counters belong to the fixture, and a test
// that loops over cases clears them itself. The last test builds its own scene without a list, to
// watch the default tint.
class ClubClickTest : public ::testing::Test {
protected:
    ClubClickTest() {
        list_ = &headless_.scene().addChild(std::make_unique<eng::Node>());
        list_->setContentSize({400, 300});
        list_->setAnchorPoint({0, 0});
        list_->setPosition(100, 100);
        row_ = &list_->addChild(std::make_unique<eng::Node>());
        row_->setContentSize({400, 60});
        row_->setAnchorPoint({0, 0});
        // On screen the row covers x 100 to 500 and y 200 to 260, so (120, 230) is its point (20,
        // 30).
        row_->setPosition(0, 100);
        ClubAddClickNoSwallowComponent::run(*row_, list_, [this] { ++taps_; });
        // The pressed look is looked up at touch time, so it may come after the recogniser.
        NodeExtras::of(*row_).onPress = [this] { ++presses_; };
        NodeExtras::of(*row_).onRelease = [this] { ++releases_; };
        headless_.stepFrames(1);
    }
    void touch(TouchPhase phase, eng::Vec2 at) { headless_.director().getTouchDispatcher().dispatch(phase, 0, at); }
    // Began at the row's point (20, 30), the given moves, then `last` at the final point.
    void gesture(std::initializer_list<eng::Vec2> moves, TouchPhase last = TouchPhase::Ended) {
        eng::Vec2 at{120, 230};
        touch(TouchPhase::Began, at);
        for (eng::Vec2 m : moves) {
            at = {at.x + m.x, at.y + m.y};
            touch(TouchPhase::Moved, at);
        }
        touch(last, at);
    }
    eng::test::HeadlessDirector headless_;
    // The scene in headless_ owns both nodes; these pointers only borrow them.
    eng::Node* list_ = nullptr;
    eng::Node* row_ = nullptr;
    int taps_ = 0, presses_ = 0, releases_ = 0;
};

TEST_F(ClubClickTest, WhatCountsAsATap) {
    struct Case {
        const char* what;
        std::vector<eng::Vec2> moves;
        TouchPhase last;
        int taps;
    };
    // The limit lies between 5 and 6 points of travel: {3, 4} is a distance of 5 and still taps,
    // {6, 0} does not. In the last case the finger goes from y 230 to 330, past the row's top at
    // 260.
    const Case cases[] = {
        {"still", {}, TouchPhase::Ended, 1},
        {"five points", {{3, 4}}, TouchPhase::Ended, 1},
        {"six points", {{6, 0}}, TouchPhase::Ended, 0},
        {"cancelled inside the row", {}, TouchPhase::Cancelled, 0},
        {"out of the row in one step", {{0, 100}}, TouchPhase::Ended, 0},
    };
    for (const Case& c : cases) {
        taps_ = presses_ = releases_ = 0;
        eng::Vec2 at{120, 230};
        touch(TouchPhase::Began, at);
        for (eng::Vec2 m : c.moves) {
            at = {at.x + m.x, at.y + m.y};
            touch(TouchPhase::Moved, at);
        }
        touch(c.last, at);
        EXPECT_EQ(taps_, c.taps) << c.what;
        EXPECT_EQ(presses_, 1) << c.what;
        EXPECT_EQ(releases_, 1) << c.what << ": the pressed look always goes";
        // Waits out the latch left by a counted tap, or the next case could be refused because of
        // it.
        headless_.advance(0.2);
    }
}

TEST_F(ClubClickTest, EndingOutsideReleasesAndTheNextTouchIsTaken) {
    touch(TouchPhase::Began, {120, 230});
    // No Moved comes first, so the end point itself has to be checked: y 330 is 70 above the row's
    // top.
    touch(TouchPhase::Ended, {120, 330});
    EXPECT_EQ(taps_, 0);
    EXPECT_EQ(releases_, 1);
    gesture({});
    EXPECT_EQ(taps_, 1);
}

TEST_F(ClubClickTest, ASecondTapWithinTheLatchIsRefused) {
    gesture({});
    // No time has been advanced since the first tap, so the latch still holds.
    gesture({});
    EXPECT_EQ(taps_, 1);
    headless_.advance(0.15);
    gesture({});
    EXPECT_EQ(taps_, 2);
}

TEST_F(ClubClickTest, HiddenOrScrolledOutRowsTakeNoTouch) {
    row_->setPositionY(400);  // above the list's visible rectangle
    // The point is on the row, which now covers y 500 to 560, but the list ends at y 400, so it is
    // the list's rectangle that refuses the touch.
    touch(TouchPhase::Began, {120, 530});
    touch(TouchPhase::Ended, {120, 530});
    EXPECT_EQ(presses_, 0);
    row_->setPositionY(100);
    // The row is back in view and itself still visible; hiding its parent has to be enough.
    list_->setVisible(false);
    gesture({});
    EXPECT_EQ(taps_, 0);
    EXPECT_EQ(presses_, 0);
}

TEST_F(ClubClickTest, WhatGrowsTheRowLaterIsNoPartOfItsTap) {
    row_->setContentSize({400, 120});  // a tips icon widening an option, say
    // y 290 is inside the grown row, 200 to 320, but above the 260 where it ended when the
    // recogniser was attached.
    touch(TouchPhase::Began, {120, 290});
    touch(TouchPhase::Ended, {120, 290});
    EXPECT_EQ(presses_, 0);
    gesture({});
    EXPECT_EQ(taps_, 1) << "the row as it was still taps";
}

TEST(ClubPressedLook, TintsWhilePressedAndLeavesANodesOwnHooks) {
    eng::test::HeadlessDirector headless;
    eng::Node& plain = headless.scene().addChild(std::make_unique<eng::Node>());
    eng::Node& own = headless.scene().addChild(std::make_unique<eng::Node>());
    int ownPresses = 0;
    // Set before run() is called on the node, since the point is that run() leaves an existing
    // hook in place.
    NodeExtras::of(own).onPress = [&ownPresses] { ++ownPresses; };
    for (eng::Node* n : {&plain, &own}) {
        n->setContentSize({100, 100});
        n->setAnchorPoint({0, 0});
        ClubAddOnPressAndOnReleaseComponent::run(*n);
    }
    // Moves the node to x 200 to 300, clear of the other one, so each touch below meets one node.
    own.setPosition(200, 0);
    auto& touches = headless.director().getTouchDispatcher();
    ClubAddClickNoSwallowComponent::run(plain, nullptr, [] {});
    ClubAddClickNoSwallowComponent::run(own, nullptr, [] {});

    touches.dispatch(TouchPhase::Began, 0, {50, 50});
    EXPECT_EQ(plain.getColor(), (eng::Color3B{128, 128, 128}));
    touches.dispatch(TouchPhase::Moved, 0, {60, 50});  // 10 points: no tap, the look goes
    EXPECT_EQ(plain.getColor(), (eng::Color3B{255, 255, 255}));
    touches.dispatch(TouchPhase::Ended, 0, {60, 50});

    touches.dispatch(TouchPhase::Began, 1, {250, 50});
    EXPECT_EQ(ownPresses, 1) << "the node's own press hook stays";
    EXPECT_EQ(own.getColor(), (eng::Color3B{255, 255, 255})) << "and no default tint is added over it";
    touches.dispatch(TouchPhase::Ended, 1, {250, 50});
}

}  // namespace
