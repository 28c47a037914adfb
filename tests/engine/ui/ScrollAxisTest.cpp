/*
 * Steps a single scroll axis through time and checks where it comes to rest. Offsets run from 0
 * down to view minus content, and a drag lies between beginDrag and endDrag, with step() supplying
 * the time from which a throw gets its speed.
 */
#include "engine/ui/ScrollAxis.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void run(ScrollAxis& a, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) a.step(kFrame);
}

ScrollAxis axis(float view, float content) {
    ScrollAxis a;
    a.setLengths(view, content, true);
    return a;
}

TEST(ScrollAxis, OffsetsClampAtBothEnds) {
    ScrollAxis a = axis(100, 1000);
    // 100 - 1000 = -900 brings the end of the content to the end of the view.
    EXPECT_FLOAT_EQ(a.minOffset(), -900.0f);
    a.setOffset(50);
    EXPECT_FLOAT_EQ(a.offset(), 0.0f);
    a.setOffset(-5000);
    EXPECT_FLOAT_EQ(a.offset(), -900.0f);
    // Short content rests at its pinned end.
    ScrollAxis shortList = axis(100, 40);
    shortList.setOffset(0);
    // Content shorter than the view has one resting place, 100 - 40 = 60, so the 0 is not kept.
    EXPECT_FLOAT_EQ(shortList.offset(), 60.0f);
}

TEST(ScrollAxis, AnimatedOffsetReachesItsTargetExactly) {
    ScrollAxis a = axis(100, 1000);
    a.setOffset(-900);
    a.animateTo(-250, 0.3f);
    EXPECT_TRUE(a.animating());
    // Slightly longer than the animation, so that its last frame is surely included.
    run(a, 0.32f);
    EXPECT_FALSE(a.moving());
    EXPECT_FLOAT_EQ(a.offset(), -250.0f);
}

TEST(ScrollAxis, OverdragBouncesBackToTheEnd) {
    ScrollAxis a = axis(100, 1000);
    a.beginDrag();
    a.drag(40);  // past the top end: follows at half the distance
    EXPECT_FLOAT_EQ(a.offset(), 20.0f);
    a.step(0.2f);  // finger rests, so the release throws nothing
    a.endDrag();
    run(a, 0.5f);
    EXPECT_FLOAT_EQ(a.offset(), 0.0f);
    EXPECT_FALSE(a.moving());
}

TEST(ScrollAxis, InertiaCarriesOnAndStopsWithinRange) {
    ScrollAxis a = axis(100, 10000);
    a.setOffset(-5000);
    a.beginDrag();
    // Five drags of 20 in five frames make a speed of about 1200 a second, and the release starts
    // from -5100.
    for (int i = 0; i < 5; ++i) {
        a.step(kFrame);
        a.drag(-20);
    }
    a.endDrag();
    const float released = a.offset();
    EXPECT_TRUE(a.moving());
    run(a, 5.0f);
    EXPECT_FALSE(a.moving());
    EXPECT_LT(a.offset(), released - 100);
    // Without bounce a throw stops dead at the end.
    ScrollAxis b = axis(100, 300);
    b.setBounce(false);
    b.beginDrag();
    b.step(kFrame);
    b.drag(-150);
    b.endDrag();
    run(b, 3.0f);
    // The drag reached -150 and the throw would carry on past the end at 100 - 300 = -200.
    EXPECT_FLOAT_EQ(b.offset(), -200.0f);
}

}  // namespace
}  // namespace eng
