#pragma once

#include <optional>
#include <vector>

#include "engine/core/Size.h"

namespace eng {
class ListView;
class Node;
}  // namespace eng
class MallData;
class MallItemData;

// The drawing every goods view shares: the goods picture, the activity's label and corner
// pictures, a price in one of the styles of the mall's screens, and the item rows of the
// detail panels. Each function leaves a node that no longer exists, or a missing record, as it
// is, and keeps no state. Main thread only.
namespace MallUIHelper {

// Price styles. ONE_ draws the price of a goods with one cost option and shows the
// undiscounted cost struck through while a discount runs; TWO_ draws each price of a goods
// with two options and never shows it; DESK serves both and shows it.
struct PriceType {
    static constexpr int ONE_NORMAL = 1, ONE_HOT = 3, TWO_NORMAL = 4, TWO_HOT = 5, ONE_BUY = 6, TWO_BUY = 7,
                         ONE_RCM = 8, TWO_RCM = 9, ONE_BIG = 10, TWO_BIG = 11, DESK = 12;
};
// Row kinds of the item lists.
struct PropType {
    static constexpr int SML = 1, BIG = 2;
};

// Adds the goods picture to the node (which is not emptied): with `monthCard` and a goods of
// the month-card region, its first gain item's icon; otherwise its own picture, the default
// item picture until a web picture arrives, scaled to fit `size`.
void processMallIcon(eng::Node* node, const MallData* goods, std::optional<eng::Size> size = std::nullopt,
                     bool monthCard = false);
// Empties the node and adds the goods' label picture, if it has one now.
void processMallLabel(eng::Node* node, const MallData* goods, std::optional<eng::Size> size = std::nullopt);
// Empties the node and adds the goods' corner picture, if it has one now.
void processMallCorner(eng::Node* node, const MallData* goods, std::optional<eng::Size> size = std::nullopt);
// Empties the node and draws, centred on its origin, the cost item's icon, the current cost ×
// `count` and, where the style shows it during a discount, the undiscounted cost struck
// through. Children: "icon", "price", and "struck" with its "strike" picture. A money cost (fen)
// is written "￥ " and yuan, with no icon.
void processPrice(eng::Node* node, const MallItemData* cost, int style, int count = 1);
// Empties the list and appends one item row of that kind per item, in order.
void processPropList(eng::ListView* list, const std::vector<MallItemData>& items, int kind);

}  // namespace MallUIHelper
