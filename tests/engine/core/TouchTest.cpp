/*
 * Checks which listeners hear a touch, in what order, and when a claim on it ends. Tests send
 * touches straight to the director in world points, and the callbacks append to the fixture's log,
 * whose order is what gets compared. A listener claims a touch by returning true from
 * onTouchBegan; later phases of that touch id go to its claimers until it ends or is cancelled.
 * Swallowing matters only together with a claim: it keeps the touch from the listeners that come
 * later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

using test::HeadlessDirectorTest;

class TouchTest : public HeadlessDirectorTest {
protected:
    std::vector<std::string> log;

    // A 100x100 node at `pos` (lower-left anchor) whose listener claims touches inside it.
    Node& button(Node& parent, const std::string& name, Vec2 pos, bool swallow, int z = 0) {
        auto& n = parent.addChild(std::make_unique<Node>(), z, name);
        n.setAnchorPoint(Vec2{0.f, 0.f});
        n.setContentSize(Size{100.f, 100.f});
        n.setPosition(pos);
        TouchListener l;
        l.swallowTouches = swallow;
        // The callbacks outlive this function, so they copy the name and hold a plain pointer to
        // the node. That pointer stays good because the listener is registered on the node and
        // ends with it.
        Node* self = &n;
        l.onTouchBegan = [this, self, name](const Touch& t) {
            // Returning false leaves the touch unclaimed, so it passes on to the next listener
            // even when this one is set to swallow.
            if (!self->getWorldBoundingBox().containsPoint(t.location)) return false;
            log.push_back(name + " began");
            return true;
        };
        l.onTouchMoved = [this, name](const Touch&) { log.push_back(name + " moved"); };
        l.onTouchEnded = [this, name](const Touch&) { log.push_back(name + " ended"); };
        l.onTouchCancelled = [this, name](const Touch&) { log.push_back(name + " cancelled"); };
        director().getTouchDispatcher().addListener(n, std::move(l));
        return n;
    }
    void press(Vec2 p) { director().dispatchTouch(TouchPhase::Began, 0, p); }
    void move(Vec2 p) { director().dispatchTouch(TouchPhase::Moved, 0, p); }
    void release(Vec2 p) { director().dispatchTouch(TouchPhase::Ended, 0, p); }
    using Log = std::vector<std::string>;
};

TEST_F(TouchTest, TopmostFirstAndSwallowHidesTheTouchFromThoseBelow) {
    button(scene(), "low", {0.f, 0.f}, false);
    Node& high = button(scene(), "high", {50.f, 50.f}, true);
    // "low" covers 0 to 100 on both axes and "high" 50 to 150, so 75,75 lies in both. With equal z
    // order, the child added later is on top and hears first.
    const Vec2 overlap{75.f, 75.f};

    press(overlap);
    move(overlap);
    release(overlap);
    EXPECT_EQ(log, (Log{"high began", "high moved", "high ended"}));

    log.clear();
    high.setLocalZOrder(-1);  // now drawn below "low": "low" hears first and does not swallow
    press(overlap);
    release(overlap);
    // Both claimed the touch, so both hear its end, in the same order as its beginning. "high"
    // still swallows, but nothing is left below it.
    EXPECT_EQ(log, (Log{"low began", "high began", "low ended", "high ended"}));

    log.clear();
    press({10.f, 10.f});  // only "low" is under the point
    release({10.f, 10.f});
    EXPECT_EQ(log, (Log{"low began", "low ended"}));
}

TEST_F(TouchTest, DrawingOrderFollowsTheTreeNotTheOrderOfRegistration) {
    auto& back = scene().addChild(std::make_unique<Node>(), 0, "back");
    auto& front = scene().addChild(std::make_unique<Node>(), 1, "front");
    button(front, "f", {0.f, 0.f}, true);
    button(back, "b", {0.f, 0.f}, true);  // registered last, but its branch is drawn first
    press({50.f, 50.f});
    // Both buttons have the same z order and cover the same square, so only the z order of their
    // parents decides. "f" swallows, which keeps "b" out of the log.
    EXPECT_EQ(log, (Log{"f began"}));
}

TEST_F(TouchTest, FixedPrioritiesSurroundTheSceneGraph) {
    button(scene(), "node", {0.f, 0.f}, false);
    // These listeners log and then decline, so none of them stops the touch and the log shows the
    // full order.
    auto fixed = [this](const std::string& name, int priority) {
        TouchListener l;
        l.onTouchBegan = [this, name](const Touch&) {
            log.push_back(name);
            return false;
        };
        director().getTouchDispatcher().addFixedPriorityListener(std::move(l), priority);
    };
    // Registered out of order on purpose: the priority number sorts them. Negative ones run in
    // ascending order before the scene graph's listeners, positive ones after.
    fixed("after", 5);
    fixed("first", -10);
    fixed("second", -1);
    press({50.f, 50.f});
    EXPECT_EQ(log, (Log{"first", "second", "node began", "after"}));
}

TEST_F(TouchTest, ClaimIsCancelledWhenTheNodeLeavesIsHiddenOrFocusIsLost) {
    Node& a = button(scene(), "a", {0.f, 0.f}, true);
    press({50.f, 50.f});
    a.setVisible(false);
    // A frame passes between hiding and moving. By the end of the move the claimer must have heard
    // "cancelled" once and no "moved".
    director().update(Director::kFrameInterval);
    move({60.f, 60.f});
    EXPECT_EQ(log, (Log{"a began", "a cancelled"}));

    log.clear();
    a.setVisible(true);
    press({50.f, 50.f});
    scene().removeChild(a);  // the listener ends with the node
    // The claim went with the node, so this release must add nothing after "a cancelled".
    release({50.f, 50.f});
    EXPECT_EQ(log, (Log{"a began", "a cancelled"}));

    log.clear();
    button(scene(), "b", {0.f, 0.f}, true);
    press({50.f, 50.f});
    // Cancels a held touch while its node is still visible and attached; the release that follows
    // finds no claimer.
    director().getTouchDispatcher().cancelAll();
    release({50.f, 50.f});
    EXPECT_EQ(log, (Log{"b began", "b cancelled"}));
}

TEST_F(TouchTest, HiddenAncestorOrDetachedNodeHearsNothing) {
    auto& parent = scene().addChild(std::make_unique<Node>());
    Node& b = button(parent, "b", {0.f, 0.f}, true);
    // Only the parent is hidden. The button's own visible flag is untouched, so the dispatcher has
    // to take ancestors into account.
    parent.setVisible(false);
    press({50.f, 50.f});
    EXPECT_TRUE(log.empty());
    parent.setVisible(true);
    // Ownership moves to `held`, which keeps the node and its listener alive while it is outside
    // the tree.
    auto held = b.detachFromParent();
    press({50.f, 50.f});
    EXPECT_TRUE(log.empty());
    parent.addChild(std::move(held));  // re-attached: its listener works again
    press({50.f, 50.f});
    EXPECT_EQ(log, (Log{"b began"}));
}

TEST_F(TouchTest, EachFingerHasItsOwnClaimer) {
    button(scene(), "left", {0.f, 0.f}, true);
    // Spans x from 300 to 400, clear of "left", so each finger lands on one button only.
    button(scene(), "right", {300.f, 0.f}, true);
    director().dispatchTouch(TouchPhase::Began, 1, {50.f, 50.f});
    director().dispatchTouch(TouchPhase::Began, 2, {350.f, 50.f});
    director().dispatchTouch(TouchPhase::Moved, 2, {360.f, 50.f});
    director().dispatchTouch(TouchPhase::Ended, 1, {50.f, 50.f});
    // Finger 1's claim ended with the release before, so this one reaches nobody, while finger 2's
    // claim is still in place.
    director().dispatchTouch(TouchPhase::Ended, 1, {50.f, 50.f});  // a stray second release
    director().dispatchTouch(TouchPhase::Ended, 2, {360.f, 50.f});
    EXPECT_EQ(log, (Log{"left began", "right began", "right moved", "left ended", "right ended"}));
}

TEST_F(TouchTest, RemovingTheClaimerInsideItsHandlerIsSafe) {
    Node& a = button(scene(), "a", {0.f, 0.f}, true);
    NodeRef ref = a.getRef();
    TouchListener l;
    // Priority -1 runs before the button's own listener, and swallowing hides the touch from it.
    // That is why the log is still empty at the end.
    l.swallowTouches = true;
    l.onTouchBegan = [&](const Touch&) { return true; };
    // Removes the node while a handler of a listener tied to it is still running. The handler goes
    // through `ref`, which tests false once the node is gone.
    l.onTouchEnded = [&](const Touch&) { ref.get()->removeFromParent(); };
    // The third argument ties this fixed-priority listener to the node, so it ends with the node,
    // and the last press finds no one.
    director().getTouchDispatcher().addFixedPriorityListener(std::move(l), -1, &a);
    press({50.f, 50.f});
    release({50.f, 50.f});
    EXPECT_FALSE(ref);
    press({50.f, 50.f});  // nothing left to hear it
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace eng
