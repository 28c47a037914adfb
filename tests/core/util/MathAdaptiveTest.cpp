/*
 * Checks the math helpers on fixed numbers and the adaptive layout helpers on a series of
 * pretended screens. The adaptive helpers take no screen argument: they read the shared display
 * metrics, so setScreen has to run before each group of calls and its effect lasts until the next
 * one. Those metrics belong to the director's services, which is why that test keeps a headless
 * director alive throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/util/AdaptiveUtil.h"
#include "core/util/MathUtils.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Node.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// The design size is chosen from the frame, then handed over at scale 1 with an empty visible
// rectangle. A square frame counts as portrait here.
void setScreen(eng::Size frame) {
    const DesignResolution d = ScreenMetrics::chooseDesignResolution(frame);
    const bool portrait = frame.width <= frame.height;
    // Setting the constants logs them. The capture keeps that out of the test output and must be
    // closed before another begins, as googletest allows one at a time.
    testing::internal::CaptureStdout();
    // A portrait screen keeps the landscape design turned upright.
    display().setConstants(
        ScreenView{frame, portrait ? eng::Size{d.height, d.width} : eng::Size{d.width, d.height}, 1.f, {}});
    testing::internal::GetCapturedStdout();
}

TEST(MathUtilsTest, DistanceClampAndSmoothStep) {
    // One degree along a meridian on a sphere of radius 6378137 m is about 111319.5 m. The
    // arguments are longitude before latitude.
    EXPECT_NEAR(MathUtils::getInstanceByLocate(112.9, 0, 112.9, 1), 111319.5, 1.0);
    EXPECT_DOUBLE_EQ(MathUtils::getInstanceByLocate(112.9, 28.2, 112.9, 28.2), 0);
    // The bounds come first and the value last.
    EXPECT_DOUBLE_EQ(MathUtils::clamp(0, 1, 5), 1);
    EXPECT_DOUBLE_EQ(MathUtils::clamp(0, 1, -5), 0);
    EXPECT_DOUBLE_EQ(MathUtils::smoothStep(0, 1, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(MathUtils::smoothStep(0, 1, 2), 1);
    EXPECT_DOUBLE_EQ(MathUtils::smoothStep(0, 1, -1), 0);
    ASSERT_TRUE(MathUtils::nan().has_value());
    EXPECT_NE(MathUtils::nan()->find("nan"), std::string::npos);
    // One above the smallest int32, so it can be negated without overflow.
    EXPECT_EQ(MathUtils::INT32_NEG_INF, -2147483647);
}

TEST(AdaptiveUtilTest, ModesScalesAndLists) {
    eng::test::HeadlessDirector headless;  // the screen metrics live on the director's services
    struct Case {
        eng::Size frame;
        const char* mode;
    };
    const Case modes[] = {{{2436, 1125}, "FIXED_WIDTH"},
                          {{1080, 1920}, "FIXED_HEIGHT"},
                          {{1000, 2000}, "FIXED_WIDTH"},
                          {{1000, 1500}, "FIXED_WIDTH"}};
    for (const auto& c : modes) {
        setScreen(c.frame);
        EXPECT_EQ(AdaptiveUtil::getAdaptiveMode(), c.mode) << c.frame.width << "x" << c.frame.height;
    }

    eng::Node background;
    setScreen({1334, 1000});
    AdaptiveUtil::adaptFillIpad(&background);
    // The 1334x1000 frame gets a design 1000 high, so a background drawn for 750 grows by 1.333.
    EXPECT_FLOAT_EQ(background.getScaleX(), 1000.f / 750.f);
    setScreen({2436, 1125});
    // The same node is used again: the scale must be set afresh, not multiplied onto the 1.333 it
    // already has.
    AdaptiveUtil::adaptFillIpad(&background);
    EXPECT_NEAR(background.getScaleX(), 1.f, 1e-3);
    // Half the width beyond 1334, here 145.
    EXPECT_FLOAT_EQ(AdaptiveUtil::getAdaptiveOffsetX(), (1624.f - 1334.f) / 2);
    AdaptiveUtil::adaptFillIpad(nullptr);

    setScreen({1334, 1000});
    eng::Node list;
    list.setContentSize({400, 500});
    list.setPosition(10, 300);
    // The design is 250 higher than 750, so the list grows from 500 to 750 and moves down from 300
    // to 50. Its upper edge stays at 800.
    AdaptiveUtil::adaptiveListView(&list, "topAlign");
    EXPECT_FLOAT_EQ(list.getContentSize().height, 750);
    EXPECT_FLOAT_EQ(list.getPosition().y, 50);
    // This call starts from y 50, where the previous one left the list, and ends 250 higher.
    AdaptiveUtil::adaptiveListView(&list, "bottomAlign");
    EXPECT_FLOAT_EQ(list.getPosition().y, 300);
}

}  // namespace
