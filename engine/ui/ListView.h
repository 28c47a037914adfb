#pragma once
// A scroll view whose items stand in one column (vertical, first item at the top)
// or one row (horizontal), with a gap between items, padding inside the view and
// a gravity across the direction; or, with the GRID layout type, in rows of a
// fixed number of items from the top, left to right, the gap between rows and
// between the items of a row. The inner container grows to hold the items.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/ui/ScrollView.h"

namespace eng {

class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    ListView();

    Node& pushBackCustomItem(std::unique_ptr<Node> item);
    Node& insertCustomItem(std::unique_ptr<Node> item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    // Null when out of range.
    Node* getItem(std::size_t index) const;
    std::vector<Node*> getItems() const;
    // -1 when the node is no item of this list.
    long getIndex(const Node& item) const;

    // VERTICAL and HORIZONTAL also set the direction; GRID scrolls vertically.
    void setLayoutType(Layout::Type type);
    Layout::Type getLayoutType() const { return layoutType_; }
    // Items per row of a grid (at least 1).
    void setRowCount(int count);
    int getRowCount() const { return rowCount_; }

    void setItemsMargin(float points);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity g);
    void setPadding(float left, float top, float right, float bottom);
    void setLeftPadding(float p);
    void setTopPadding(float p);
    void setRightPadding(float p);
    void setBottomPadding(float p);

    // Brings the item's anchor (itemAnchor, 0..1 of its box) to the point
    // positionInView (0..1 of the view), as far as the ends allow.
    void jumpToItem(std::size_t index, Vec2 positionInView, Vec2 itemAnchor);

    // Arranges the items again (done after every change through this class).
    void doLayout();

private:
    void prune();
    void layoutGrid();
    bool vertical() const { return getDirection() != Direction::HORIZONTAL; }

    std::vector<NodeRef> items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    Margin padding_;
    Layout::Type layoutType_ = Layout::Type::VERTICAL;
    int rowCount_ = 1;
};

}  // namespace eng
