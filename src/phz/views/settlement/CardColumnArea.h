#pragma once

#include <vector>

#include "core/Json.h"

namespace eng {
class Node;
}

namespace phz {

class DeskCard;

// Draws columns of small cards into an area node of the result views: each column one card
// wide with its first card on top, the columns side by side from the left, the area as wide as
// its columns plus a margin and as high as its tallest column. Optionally a hu-xi number under
// each column. The area is anchored at its lower-left corner.
class CardColumnArea {
public:
    static constexpr float kMargin = 10.f;
    static constexpr int kHuXiFontSize = 23;

    // `columns`: a list of lists of card values; anything else draws nothing and leaves the
    // area as it is (false). `counts`: one entry per column, a number or a record whose `huXi`
    // is the number, 0 where missing; drawn `labelGap` points below the columns when
    // `withLabels`. The new cards are appended to `cards` in drawing order.
    static bool draw(eng::Node& area, const Json& columns, const Json& counts, bool withLabels, float labelGap,
                     std::vector<DeskCard*>& cards);
    // The hu-xi number of column `index`.
    static int huXiAt(const Json& counts, std::size_t index);
};

}  // namespace phz
