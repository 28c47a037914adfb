#pragma once

#include <vector>

#include "engine/ui/TableViewCell.h"

// One row (or column) of an AsynListView: the items it shows, in column order. The cell
// owns them as children; the list only remembers which they are.
class AsynListCell : public eng::TableViewCell {
public:
    const std::vector<eng::Node*>& getItems() const { return items_; }
    void addItem(std::unique_ptr<eng::Node> item);
    // Hands every item back, in column order, and empties the cell.
    std::vector<std::unique_ptr<eng::Node>> takeItems();
    // Forgets the items and removes every child (at the frame's removal point during a frame).
    void clear();

private:
    std::vector<eng::Node*> items_;
};
