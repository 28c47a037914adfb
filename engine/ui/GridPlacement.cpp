/*
 * Splits the items into rows by width alone, then walks each row and turns margins and sizes into
 * lower-left corners. The fill order picks the side each row starts from and whether rows stack
 * down from the top or up from the bottom. Spots come back in the order of the items.
 */
#include "engine/ui/GridPlacement.h"

#include <algorithm>

namespace eng {

namespace {

bool fromTop(GridFillOrder o) {
    return o == GridFillOrder::TOP_LEFT_TO_RIGHT || o == GridFillOrder::TOP_RIGHT_TO_LEFT;
}

bool rightToLeft(GridFillOrder o) {
    return o == GridFillOrder::TOP_RIGHT_TO_LEFT || o == GridFillOrder::BOTTOM_RIGHT_TO_LEFT;
}

float outerWidth(const GridPlacement::Item& it) {
    return it.margin.left + it.width + it.margin.right;
}
float outerHeight(const GridPlacement::Item& it) {
    return it.margin.top + it.height + it.margin.bottom;
}

// Splits the items into rows by width; returns the index where each row starts.
std::vector<std::size_t> rowStarts(float width, const std::vector<GridPlacement::Item>& items) {
    std::vector<std::size_t> starts;
    float used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The right margin is not counted here, so it may stick out: in a width of 100, an item of
        // 50 after another 50 stays in the row whatever its right margin. A third one starts a new
        // row.
        const float needed = items[i].margin.left + items[i].width;
        if (starts.empty() || (used > 0 && used + needed > width)) {
            starts.push_back(i);
            used = 0;
        }
        used += outerWidth(items[i]);
    }
    return starts;
}

}  // namespace

std::vector<GridPlacement::Spot> GridPlacement::place(float containerWidth, float containerHeight, GridFillOrder order,
                                                      const std::vector<Item>& items) {
    std::vector<Spot> spots(items.size());
    const std::vector<std::size_t> starts = rowStarts(containerWidth, items);
    const bool top = fromTop(order);
    const bool rtl = rightToLeft(order);
    float rowEdge = top ? containerHeight : 0;  // top of the row when filling down, bottom when up
    for (std::size_t r = 0; r < starts.size(); ++r) {
        const std::size_t end = r + 1 < starts.size() ? starts[r + 1] : items.size();
        float rowHeight = 0;
        float cursor = rtl ? containerWidth : 0;
        for (std::size_t i = starts[r]; i < end; ++i) {
            const Item& it = items[i];
            rowHeight = std::max(rowHeight, outerHeight(it));
            // From the right, the cursor is the right edge still free: at 100, an item 30 wide
            // with margins of 5 gets x 65 and moves the cursor to 60.
            spots[i].x = rtl ? cursor - it.margin.right - it.width : cursor + it.margin.left;
            cursor += rtl ? -outerWidth(it) : outerWidth(it);
            // Items line up at the edge the row starts from, so a shorter one leaves its gap on
            // the far side. Filling down from 200, height 40 with top margin 10 gives y 150.
            spots[i].y = top ? rowEdge - it.margin.top - it.height : rowEdge + it.margin.bottom;
        }
        // The tallest item, margins included, sets the distance to the next row.
        rowEdge += top ? -rowHeight : rowHeight;
    }
    return spots;
}

}  // namespace eng
