/*
 * Checks the shapes of partly filled progress pictures in a unit square with y upwards. radial()
 * gives the midpoint followed by points along the edge, and bar() gives two opposite corners.
 */
#include "engine/ui/ProgressGeometry.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using P = ProgressGeometry::Point;

void expectPoints(const std::vector<P>& got, const std::vector<P>& want) {
    // The loop indexes both lists, so unequal sizes have to stop here.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-5) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-5) << i;
    }
}

TEST(ProgressGeometry, RadialFillsClockwiseFromTwelve) {
    const P mid{0.5f, 0.5f};
    EXPECT_TRUE(ProgressGeometry::radial(0, mid, false).empty());
    // 10 percent is 36 degrees, which meets the top edge at 0.5 + 0.5 x tan 36° = 0.863271.
    expectPoints(ProgressGeometry::radial(10, mid, false), {{0.5f, 0.5f}, {0.5f, 1}, {0.863271f, 1}});
    expectPoints(ProgressGeometry::radial(25, mid, false), {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}});
    expectPoints(ProgressGeometry::radial(50, mid, false), {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}});
    expectPoints(ProgressGeometry::radial(25, mid, true), {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}});
    expectPoints(ProgressGeometry::radial(100, mid, false),
                 {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0.5f, 1}});
}

TEST(ProgressGeometry, BarGrowsFromItsMidpointAlongChangingAxes) {
    expectPoints(ProgressGeometry::bar(30, {0, 0}, {1, 0}), {{0, 0}, {0.3f, 1}});
    // Half the width spreads evenly around the midpoint, 0.25 to each side; the axis with rate 0
    // stays full.
    expectPoints(ProgressGeometry::bar(50, {0.5f, 0}, {1, 0}), {{0.25f, 0}, {0.75f, 1}});
    // 140 percent is treated as 100.
    expectPoints(ProgressGeometry::bar(140, {0, 0}, {0, 1}), {{0, 0}, {1, 1}});
}

}  // namespace
}  // namespace eng
