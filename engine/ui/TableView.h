#pragma once
// A scroll view that keeps only the cells in view. A data source gives the number
// of cells, each cell's size and the cell for an index (taken from the reuse queue
// when one waits there); cells that leave the view are reported and queued for
// reuse. Vertical lists fill from the top (TOP_DOWN) or the bottom (BOTTOM_UP).
//
// The source and delegate are callables held by the table view; whatever they
// capture must outlive it or be checked (a NodeRef). Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace eng {

class TableView;

struct TableViewDataSource {
    std::function<std::size_t(TableView&)> numberOfCells;
    std::function<Size(TableView&, std::size_t idx)> cellSizeForIndex;
    // A cell for idx: from dequeueCell() or new. A null cell leaves the place empty.
    std::function<std::unique_ptr<TableViewCell>(TableView&, std::size_t idx)> cellAtIndex;
};

struct TableViewDelegate {
    // The cell is about to leave the view (scrolled out or discarded by a reload).
    std::function<void(TableView&, TableViewCell&)> cellWillRecycle;
    std::function<void(TableView&)> didScroll;
};

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    TableView();

    void setDataSource(TableViewDataSource source) { source_ = std::move(source); }
    void setDelegate(TableViewDelegate delegate) { delegate_ = std::move(delegate); }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Discards the cells in view (reported, queued), sizes the content for the
    // source's cells and shows the start of the list.
    void reloadData();
    // The same, but shows the offset `place` gives for the new content size, so that the
    // cells are asked for only where the reader will look.
    void reloadData(const std::function<Vec2(const TableView&)>& place);
    // The offset that shows the start of the list for the current content size.
    Vec2 startOffset() const;
    // Asks the source for the cell at idx again when it is in view.
    void updateCellAtIndex(std::size_t idx);
    // Fills the view for the current offset (after a manual offset change).
    void updateCells() { onScrolled(); }

    // A queued cell, handed back to the caller; null when the queue is empty.
    std::unique_ptr<TableViewCell> dequeueCell();
    // The cell showing idx, or null when it is not in view.
    TableViewCell* cellAtIndex(std::size_t idx) const;
    const std::vector<TableViewCell*>& getCellsInView() const { return used_; }
    std::size_t getQueuedCellCount() const { return freed_.size(); }

    // Content-space rectangle of a cell, from the content's lower-left corner.
    Vec2 offsetFromIndex(std::size_t idx) const;

protected:
    void onScrolled() override;

private:
    bool horizontal() const { return getDirection() == Direction::HORIZONTAL; }
    std::size_t cellCount() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    // Index of the cell holding the content position `along` (measured from the start).
    std::size_t indexFromPosition(float along) const;
    void updateContentSize();
    void recycle(std::size_t usedIndex);
    void addCell(std::size_t idx);

    TableViewDataSource source_;
    TableViewDelegate delegate_;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
    std::vector<float> starts_;         // cumulative distance of each cell from the list's start
    std::vector<TableViewCell*> used_;  // in view, by index
    std::deque<std::unique_ptr<TableViewCell>> freed_;
    bool filling_ = false;
};

}  // namespace eng
