/*
 * Checks how items are laid out in rows across a given width, starting from the corner that the
 * fill order names. Spots come back in item order, each the lower left corner of its item, with y
 * growing upwards.
 */
#include "engine/ui/GridPlacement.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// With its right margin of 1, a card takes 39 of the row's width and 43 of its height.
std::vector<GridPlacement::Item> cards(int n) {
    return std::vector<GridPlacement::Item>(static_cast<std::size_t>(n), {38, 43, Margin{0, 0, 1, 0}});
}

TEST(GridPlacement, SixCardsOfThirtyEightFitARowOfTwoHundredForty) {
    // Six cards take 6 x 39 = 234 of 240; a seventh would need 273, so it starts the next row at y
    // 43.
    const auto spots = GridPlacement::place(240, 88, GridFillOrder::BOTTOM_LEFT_TO_RIGHT, cards(7));
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(spots[static_cast<std::size_t>(i)].x, 39.0f * i);
        EXPECT_FLOAT_EQ(spots[static_cast<std::size_t>(i)].y, 0.0f);
    }
    EXPECT_FLOAT_EQ(spots[6].x, 0.0f);
    EXPECT_FLOAT_EQ(spots[6].y, 43.0f);
}

TEST(GridPlacement, FourFillOrders) {
    struct Case {
        GridFillOrder order;
        GridPlacement::Spot first, second, wrapped;
    };
    // Container 100 x 100, items 40 x 30 with a right margin of 1: two per row.
    const Case cases[] = {
        {GridFillOrder::BOTTOM_LEFT_TO_RIGHT, {0, 0}, {41, 0}, {0, 30}},
        {GridFillOrder::BOTTOM_RIGHT_TO_LEFT, {59, 0}, {18, 0}, {59, 30}},
        {GridFillOrder::TOP_LEFT_TO_RIGHT, {0, 70}, {41, 70}, {0, 40}},
        {GridFillOrder::TOP_RIGHT_TO_LEFT, {59, 70}, {18, 70}, {59, 40}},
    };
    // The margin stays on the right in right-to-left orders too: the first x is 100 - 1 - 40 = 59,
    // the second 59 - 1 - 40 = 18. From the top, the rows start at 100 - 30 = 70 and 70 - 30 = 40.
    const std::vector<GridPlacement::Item> items(3, {40, 30, Margin{0, 0, 1, 0}});
    for (const Case& c : cases) {
        const auto s = GridPlacement::place(100, 100, c.order, items);
        EXPECT_FLOAT_EQ(s[0].x, c.first.x);
        EXPECT_FLOAT_EQ(s[0].y, c.first.y);
        EXPECT_FLOAT_EQ(s[1].x, c.second.x);
        EXPECT_FLOAT_EQ(s[1].y, c.second.y);
        EXPECT_FLOAT_EQ(s[2].x, c.wrapped.x);
        EXPECT_FLOAT_EQ(s[2].y, c.wrapped.y);
    }
}

TEST(GridPlacement, ColumnOneItemWideStacksUpwards) {
    // A group: a grid as wide as one card stacks each card on the row above.
    const auto s = GridPlacement::place(38, 176, GridFillOrder::BOTTOM_LEFT_TO_RIGHT, cards(3));
    // With its margin a card needs 39, more than the 38 there is, yet each row still takes one
    // card.
    EXPECT_FLOAT_EQ(s[1].x, 0.0f);
    EXPECT_FLOAT_EQ(s[1].y, 43.0f);
    EXPECT_FLOAT_EQ(s[2].y, 86.0f);
}

}  // namespace
}  // namespace eng
