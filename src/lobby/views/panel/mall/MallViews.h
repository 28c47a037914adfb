#pragma once

#include <functional>

#include <memory>

#include "engine/core/Size.h"

namespace eng {
class ListView;
class Node;
}  // namespace eng
class MallData;

// What the mall's goods views do alike to their layouts.
namespace MallViews {

// Where a view draws its prices: the single price, and the first and second of two. The first
// part of each path is the node shown for that number of cost items ("one", "two").
struct PricePaths {
    const char* one;
    const char* first;
    const char* second;
};

// Empties the list and lays it out as a vertical grid of `rows` cells a row.
void resetGrid(eng::ListView& list, int rows, float leftPadding = 0);
// Appends a row to a list as an item of that arrangement (ListItemExtend), `size` in size;
// gives the row as the list holds it.
eng::Node& addItem(eng::ListView& list, std::unique_ptr<eng::Node> row, int arrangement, eng::Size size);
// The currency bar of V币, 福卡 and gold (V币 and gold alone in the store's review) into the
// layout's "top"/"frame", with or without the plus button of the V币 cell.
void addCurrencyBar(eng::Node* root, bool showAdd);
// Shows the single-price node for exactly one cost item and the two-price node for exactly two
// (neither while `sellable` is false, nor for any other number), and draws the item costs ×
// `count` and money costs for one piece, in the styles given.
void showPrices(eng::Node* root, const MallData& goods, bool sellable, const PricePaths& paths, int oneStyle,
                int twoStyle, int count = 1);
// Runs `refresh` once more when the goods' discount activity, running now, ends: an action of
// `node`, so it never runs after the node has left the scene.
void refreshAtActivityEnd(eng::Node& node, const MallData& goods, std::function<void()> refresh);

}  // namespace MallViews
