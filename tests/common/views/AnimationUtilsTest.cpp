/*
 * Runs the node animations of AnimationUtils on a headless director and checks position, scale,
 * visibility and callbacks at chosen moments. A test puts 100 by 100 boxes into the scene, starts
 * an animation and moves engine time on with headless.advance, just short of or just past the
 * moment that matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/views/AnimationUtils.h"
#include "engine/draw/ClippingNode.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class AnimationUtilsTest : public eng::test::HeadlessDirectorTest {
protected:
    // The scene owns the box; the returned reference is good until the node is removed.
    eng::Node& box(eng::Vec2 at) {
        auto node = std::make_unique<eng::Node>();
        node->setContentSize({100, 100});
        node->setPosition(at);
        return scene().addChild(std::move(node));
    }
    // Counts only direct children of the scene. The cast gives null for any other node type, so
    // each child adds 0 or 1.
    size_t clipFrames() const {
        size_t n = 0;
        for (const auto& child : const_cast<AnimationUtilsTest*>(this)->scene().getChildren()) {
            n += dynamic_cast<eng::ClippingNode*>(child.get()) != nullptr;
        }
        return n;
    }
};

TEST_F(AnimationUtilsTest, TranslationInJumpsPastTheEdgeOrSlidesInFromOutside) {
    struct Case {
        int direction;
        // jumped is the position right after the call, end the one after the slide. The jump puts
        // the centre half a box, 50, beyond the edge: 600 + 784 = 1384 on the right, 600 - 650 =
        // -50 on the left, 800 at the top and -50 at the bottom. A box that starts outside, at
        // 1500, does not jump but slides in to 1284.
        eng::Vec2 start, jumped, end;
    } cases[] = {
        {AnimationUtils::RIGHT, {600, 300}, {600 + 784, 300}, {600, 300}},
        {AnimationUtils::RIGHT, {1500, 300}, {1500, 300}, {1284, 300}},  // right edge meets the screen's
        {AnimationUtils::LEFT, {600, 300}, {600 - 650, 300}, {600, 300}},
        {AnimationUtils::TOP, {600, 300}, {600, 300 + 500}, {600, 300}},
        {7, {600, 300}, {600, 300 - 350}, {600, 300}},  // any other code slides from the bottom
    };
    for (const Case& c : cases) {
        eng::Node& node = box(c.start);
        bool done = false;
        AnimationUtils::translationIn(&node, c.direction, 0.17f, 0, [&] { done = true; });
        EXPECT_EQ(node.getPosition(), c.jumped) << c.direction;
        // 0.2 s is longer than the slide of 0.17 s, so the node has arrived and the callback has
        // run.
        headless.advance(0.2);
        EXPECT_NEAR(node.getPositionX(), c.end.x, 1e-3) << c.direction;
        EXPECT_NEAR(node.getPositionY(), c.end.y, 1e-3) << c.direction;
        EXPECT_TRUE(done);
        node.removeFromParent();
    }
}

TEST_F(AnimationUtilsTest, FadeInPopsToOnePointTwoAndSettlesAtTwiceTheSeconds) {
    eng::Node& node = box({600, 300});
    eng::Node& child = node.addChild(std::make_unique<eng::Node>());
    AnimationUtils::fadeIn(&node, 0.17f);
    EXPECT_EQ(node.getScale(), 0);
    // With cascading switched on, the child fades together with its parent.
    EXPECT_TRUE(child.isCascadeOpacityEnabled());
    // Just past the first phase of 0.17 s the scale is near its peak; another 0.18 s passes the
    // end at 2 * 0.17 = 0.34 s.
    headless.advance(0.17 + 1e-4);
    EXPECT_NEAR(node.getScale(), 1.2, 0.02);
    headless.advance(0.18);
    EXPECT_FLOAT_EQ(node.getScale(), 1);
    EXPECT_EQ(node.getOpacity(), 255);
}

TEST_F(AnimationUtilsTest, BatchFadeInStaggersAndCompletesOneIntervalAndSpanAfterTheCall) {
    std::vector<eng::Node*> nodes;
    for (int i = 0; i < 5; ++i) nodes.push_back(&box({100.f + 150 * i, 300}));
    // A negative time means that the callback has not run yet.
    double completedAt = -1;
    // Node i starts at i * 0.06 s and grows for 2 * 0.17 = 0.34 s, so the last one runs from 0.24
    // to 0.58 s. The callback comes at 0.06 + 0.17 = 0.23 s, before the last node has even
    // started.
    AnimationUtils::batchFadeIn(nodes, 0.17f, 0.06f, [&] { completedAt = director().getTotalTime(); });
    headless.advance(0.2, 0.01f);
    EXPECT_GT(nodes[3]->getScale(), 0) << "started at 0.18 s";
    EXPECT_EQ(nodes[4]->getScale(), 0) << "starts at 0.24 s";
    EXPECT_LT(completedAt, 0);
    headless.advance(0.05, 0.01f);
    EXPECT_NEAR(completedAt, 0.23, 0.011) << "interval + seconds, not the end of the last node";
    EXPECT_LT(nodes[4]->getScale(), 1) << "the last node is still growing";
    headless.advance(0.4, 0.01f);
    EXPECT_FLOAT_EQ(nodes[4]->getScale(), 1) << "the last node ends at 0.58 s";
}

TEST_F(AnimationUtilsTest, ClipSlidesHideTheNodeWhileItsCopyMovesAndBringItBack) {
    eng::Node& node = box({600, 300});
    node.addChild(std::make_unique<eng::Node>()).setContentSize({10, 10});
    bool out = false, in = false;
    AnimationUtils::clipTranslationOut(&node, AnimationUtils::LEFT, 0.17f, 0, [&] { out = true; });
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(clipFrames(), 1u);
    headless.advance(0.2);
    EXPECT_TRUE(out);
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(clipFrames(), 0u);

    // The delay of 0.1 s and the slide of 0.17 s end at 0.27 s: after 0.2 s the callback is still
    // due, after 0.3 s it has run.
    AnimationUtils::clipTranslationIn(&node, AnimationUtils::LEFT, 0.17f, 0.1f, [&] { in = true; });
    headless.advance(0.2);
    EXPECT_FALSE(in);
    headless.advance(0.1);
    EXPECT_TRUE(in);
    EXPECT_TRUE(node.isVisible());
    EXPECT_EQ(node.getPosition(), (eng::Vec2{600, 300})) << "the real node never moved";
    EXPECT_EQ(clipFrames(), 0u);
}

// With nothing to animate the completion callback is dropped, not called at once, so a caller must
// not wait for it.
TEST_F(AnimationUtilsTest, NoNodeOrNoListRunsNothing) {
    bool called = false;
    AnimationUtils::translationIn(nullptr, AnimationUtils::RIGHT, 0.1f, 0, [&] { called = true; });
    AnimationUtils::batchFadeIn({}, 0.1f, 0.1f, [&] { called = true; });
    AnimationUtils::allFadeIn({nullptr}, 0.1f, 0, [&] { called = true; });
    headless.advance(0.5);
    EXPECT_FALSE(called);
}

}  // namespace
