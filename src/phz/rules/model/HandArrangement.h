#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace phz {

// How a hand is shaped into columns: the hand order, the sequence partners of each value, the
// automatic arrangement of a dealt hand and the display order inside one column.
class HandArrangement {
public:
    using Pair = std::pair<int, int>;
    using Groups = std::vector<std::vector<int>>;

    // Small cards (0 included) before big ones; within a size the higher value first.
    static bool handOrder(int a, int b);
    // The pairs of values that make a three-card sequence with the card: the special partners
    // first, then the runs from low to high. Empty for 0 and anything outside 1..20.
    static std::span<const Pair> neighbours(int card);

    // The groups of a dealt hand, one per column, in column order of the hand.
    static Groups arrange(std::span<const int> cards);
    // The display order of one column or group, in place.
    static void columnOrder(std::vector<int>& cards);
};

}  // namespace phz
