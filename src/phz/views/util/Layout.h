#pragma once

#include <vector>

namespace eng {
class Node;
}

namespace phz {

// Places a row or a column of nodes one after another, each touching the one before, starting
// at a reference node's anchor point. Stateless; main thread only.
class Layout {
public:
    static constexpr int HORIZONTAL = 0;
    static constexpr int VERTICAL = 1;

    // The node's children, in child order, with the node itself as the reference.
    static void layoutByNode(eng::Node* node, int dir);
    // The items in list order. Without a reference the row starts at 0 and grows towards larger
    // coordinates; with one it starts at the reference's anchor point and grows away from the
    // side the anchor leans to. A null list is logged; null items are skipped.
    static void layoutByItems(const std::vector<eng::Node*>* items, int dir, const eng::Node* ref = nullptr);
};

}  // namespace phz
