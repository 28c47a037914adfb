/*
 * Feeds screen sizes and insets into ScreenMetrics and checks the edges it derives. Names with c_
 * are measured from the screen centre, the plain ones from the lower left corner. Most tests pass
 * a ScreenView built by hand through metricsFor, while the last one lets the metrics read a
 * running headless director. Orientation decides which inset counts: the sides in landscape, the
 * top in portrait.
 */
#include <gtest/gtest.h>

#include "core/util/ScreenMetrics.h"

namespace {

// The rectangle has an origin but no size, so whatever inset appears on the right or at the top
// must come from the origin alone. The design size goes in as chosen, not turned for portrait, so
// the portrait tests compare with m.width and m.height.
ScreenMetrics metricsFor(eng::Size frame, eng::Vec2 safeOrigin) {
    ScreenMetrics m;
    const DesignResolution design = ScreenMetrics::chooseDesignResolution(frame);
    testing::internal::CaptureStdout();
    m.setConstants(ScreenView{frame, {design.width, design.height}, 1.f, eng::Rect(safeOrigin.x, safeOrigin.y, 0, 0)});
    testing::internal::GetCapturedStdout();
    return m;
}

TEST(ScreenMetricsTest, DesignResolutions) {
    struct Case {
        eng::Size frame;
        float width, height;
        bool low, wide;
    };
    // The design width is fixed by the frame's ratio and the height follows from it: 1920x1080
    // gives 1334 * 1080 / 1920 = 750.375. A ratio of 1.334 still counts as low, and 1.95 is
    // already wide, giving 1624 / 1.95 = 832.82.
    const Case cases[] = {
        {{1920, 1080}, 1334, 750.375f, false, false}, {{2048, 1536}, 1334, 1000.5f, true, false},
        {{1334, 1000}, 1334, 1000, true, false},  // exactly 1.334
        {{2436, 1125}, 1624, 750, false, true},   // ratio 2.165
        {{1950, 1000}, 1624, 832.82f, false, true},
    };
    for (const auto& c : cases) {
        const DesignResolution d = ScreenMetrics::chooseDesignResolution(c.frame);
        EXPECT_FLOAT_EQ(d.width, c.width) << c.frame.width;
        EXPECT_NEAR(d.height, c.height, 0.01f) << c.frame.width;
        EXPECT_EQ(d.lowRatio, c.low) << c.frame.width;
        EXPECT_EQ(d.widthRatio, c.wide) << c.frame.width;
    }
}

TEST(ScreenMetricsTest, LandscapeInsetsOnlyTheSides) {
    // The 44 is taken off both sides. The 21 must have no effect, neither at the top nor at the
    // bottom.
    const ScreenMetrics m = metricsFor({2436, 1125}, {44, 21});
    EXPECT_FLOAT_EQ(m.width, 1624);
    EXPECT_FLOAT_EQ(m.cx, 812);
    EXPECT_FLOAT_EQ(m.c_left, -812);
    EXPECT_FLOAT_EQ(m.safe_left, 44);
    EXPECT_FLOAT_EQ(m.safe_right, m.width - 44);
    EXPECT_FLOAT_EQ(m.safe_top, m.top);
    EXPECT_FLOAT_EQ(m.c_safe_top, m.c_top);
    EXPECT_FLOAT_EQ(m.c_safe_bottom, -m.height / 2);
    // The centred left edge is -812, moved inwards by the same 44.
    EXPECT_FLOAT_EQ(m.c_safe_left, -812 + 44);
    EXPECT_FLOAT_EQ(m.right_center.y, m.cy);
}

TEST(ScreenMetricsTest, PortraitInsetsTheTopAndKeepsCentredSideInsets) {
    // In portrait the y origin of 44 comes off the top and the bottom stays at 0. The x origin of
    // 10 leaves safe_left and safe_right alone but still moves the centred c_safe_left.
    const ScreenMetrics m = metricsFor({750, 1334}, {10, 44});
    EXPECT_FLOAT_EQ(m.safe_left, 0);
    EXPECT_FLOAT_EQ(m.safe_right, m.width);
    EXPECT_FLOAT_EQ(m.safe_top, m.height - 44);
    EXPECT_FLOAT_EQ(m.c_safe_top, m.height / 2 - 44);
    EXPECT_FLOAT_EQ(m.c_safe_left, -m.width / 2 + 10);
    EXPECT_FLOAT_EQ(m.safe_bottom, 0);

    const ScreenMetrics square = metricsFor({1000, 1000}, {0, 30});
    EXPECT_FLOAT_EQ(square.safe_top, square.height - 30);  // a square frame counts as portrait
}

TEST(ScreenMetricsTest, NoInsetAndTurning) {
    ScreenMetrics m = metricsFor({1920, 1080}, {0, 0});
    EXPECT_FLOAT_EQ(m.safe_left, m.left);
    EXPECT_FLOAT_EQ(m.safe_right, m.right);
    EXPECT_FLOAT_EQ(m.c_safe_top, m.c_top);

    testing::internal::CaptureStdout();
    // The same object is set a second time with width and height swapped, so every value checked
    // below must be replaced and none kept from the landscape run.
    m.setConstants(ScreenView{{1080, 1920}, {m.height, m.width}, 1.f, eng::Rect(0, 44, 0, 0)});
    testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(m.width, 750.375f);
    EXPECT_FLOAT_EQ(m.height, 1334);
    EXPECT_FLOAT_EQ(m.cy, 667);
    // 1334 - 44 = 1290.
    EXPECT_FLOAT_EQ(m.safe_top, 1334 - 44);
    EXPECT_FALSE(m.isLandscape());
}

}  // namespace

#include "support/engine/HeadlessDirector.h"

namespace {

TEST(ScreenMetricsTest, ReadsTheRunningDirector) {
    // A 2436x1125 window with design width 1624 has a scale of 1.5, hence the height of 750.
    eng::test::HeadlessDirector headless(2436, 1125, 1624.f);
    // 1624 - 88 leaves 44 free on each side, and 750 - 21 = 729 reaches from the lower inset to
    // the top edge.
    headless.director().setSafeArea(eng::Rect(44, 21, 1624 - 88, 729));
    ScreenMetrics m;
    testing::internal::CaptureStdout();
    // Without an argument the metrics come from the running director, so one must exist.
    m.setConstants();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(m.sizeInPixels.width, 2436);
    EXPECT_FLOAT_EQ(m.width, 1624);
    EXPECT_NEAR(m.height, 750, 0.01);
    EXPECT_FLOAT_EQ(m.safe_left, 44);
    // The log writes values with two decimals.
    EXPECT_NE(log.find("[INFO] display.safe_left = 44.00"), std::string::npos);
}

}  // namespace
