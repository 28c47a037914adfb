// Seat, desk-area and open-hand positions for two and three players.
#include <gtest/gtest.h>

#include "phz/views/gametable/GameTableUIConfig.h"

namespace phz {
namespace {

// Builds the table layout from width, height and inset and compares its positions with fixed
// numbers, measured from the screen's centre. Lookups take the number of players, then the seat,
// and give null where there is no such seat.
TEST(GameTableUIConfigTest, PositionsPerDesignSize) {
    struct Case {
        // Half the width less margin and inset gives the side seats: 667 - 15 = 652, 812 - 45 =
        // 767, and 737 with an inset of 30. leftShow ignores the margin: from -167 it moves by 812
        // - 667 = 145 to -312.
        float w, h, inset;
        eng::Vec2 own, right, left, ownInfo, rightInfo, rightPlay, leftShow;
    };
    // 1624 x 750 is wide (over 1.95): a margin of 45 instead of 15.
    const std::vector<Case> cases = {
        {1334, 750, 0, {-652, -337}, {545, 67}, {-652, 67}, {-538.5f, -337}, {538.5f, 58}, {538.5f, 160}, {-167, 160}},
        {1334,
         1000,
         0,
         {-652, -462},
         {545, 192},
         {-652, 192},
         {-538.5f, -462},
         {538.5f, 183},
         {538.5f, 285},
         {-167, 285}},
        {1624, 750, 0, {-767, -337}, {660, 67}, {-767, 67}, {-653.5f, -337}, {653.5f, 58}, {653.5f, 160}, {-312, 160}},
        {1624, 750, 30, {-737, -337}, {630, 67}, {-737, 67}, {-623.5f, -337}, {623.5f, 58}, {623.5f, 160}, {-282, 160}},
    };
    for (const Case& c : cases) {
        const GameTableUIConfig t(c.w, c.h, c.inset);
        const auto* own = t.playerPos(3, 1);
        const auto* right = t.playerPos(3, 2);
        const auto* left = t.playerPos(3, 3);
        // Stops here on a missing seat, because the pointers are dereferenced below.
        ASSERT_TRUE(own && right && left);
        EXPECT_EQ(own->name, "LEFT_BOTTOM");
        EXPECT_EQ(right->name, "RIGHT_TOP");
        EXPECT_EQ(left->name, "LEFT_TOP");
        EXPECT_EQ(own->pos, c.own) << c.w << "x" << c.h;
        EXPECT_EQ(right->pos, c.right) << c.w << "x" << c.h;
        EXPECT_EQ(left->pos, c.left) << c.w << "x" << c.h;
        EXPECT_EQ(t.playCardPos(2, 1)->infoPos, c.ownInfo);
        EXPECT_EQ(t.playCardPos(2, 2)->infoPos, c.rightInfo);
        EXPECT_EQ(t.playCardPos(2, 2)->playCardPos, c.rightPlay);
        EXPECT_EQ(t.playCardPos(3, 3)->showCardpos, c.leftShow);
        // Two players have no third seat.
        EXPECT_EQ(t.playerPos(2, 3), nullptr);
        EXPECT_EQ(t.playCardPos(2, 3), nullptr);
        EXPECT_EQ(t.playerPos(4, 1), nullptr);
    }
}

}  // namespace
}  // namespace phz
