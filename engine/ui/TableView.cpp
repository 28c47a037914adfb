/*
 * Turns the scroll offset into a range of cell indices and keeps cells only for that range.
 * updateContentSize lays the cells end to end in starts_, which the position lookups read. A
 * reload empties the view, measures again, sets the offset and runs onScrolled, which recycles
 * cells outside the range and asks the source for those that entered. used_ holds the shown cells,
 * owned by the inner container, while freed_ owns the waiting ones. filling_ keeps offset changes
 * made during a fill or reload from starting another fill.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace eng {

TableView::TableView() {
    setScrollBarEnabled(false);
    setInnerAtLeastView(false);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (!used_.empty()) reloadData();
}

// starts_ gets one entry more than there are cells, the last being the total. Heights 30, 50 and
// 20 give {0, 30, 80, 100}. Without a numberOfCells callable the list counts as empty.
void TableView::updateContentSize() {
    starts_.assign(1, 0.f);
    const std::size_t n = source_.numberOfCells ? source_.numberOfCells(*this) : 0;
    starts_.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const Size s = source_.cellSizeForIndex ? source_.cellSizeForIndex(*this, i) : Size{};
        starts_.push_back(starts_.back() + (horizontal() ? s.width : s.height));
    }
    const Size view = getContentSize();
    const float total = starts_.back();
    applyInnerSize(horizontal() ? Size{total, view.height} : Size{view.width, total});
}

Vec2 TableView::offsetFromIndex(std::size_t idx) const {
    if (idx >= cellCount()) return {};
    if (horizontal()) return {starts_[idx], 0};
    if (fillOrder_ == VerticalFillOrder::TOP_DOWN) {
        // Content y grows upwards, so a top-down row's lower edge is the total minus its end. With
        // starts_ {0, 30, 80, 100}, row 0 sits at 70 and row 2 at 0.
        return {0, starts_.back() - starts_[idx + 1]};
    }
    return {0, starts_[idx]};
}

// Needs at least one cell, since cellCount() - 1 would wrap at zero; onScrolled checks this first.
// The search leaves out the closing total, so a position at the very end still gives the last
// cell.
std::size_t TableView::indexFromPosition(float along) const {
    // Last cell whose start is at or before `along`.
    auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, along);
    const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (it - starts_.begin()) - 1));
    return std::min(i, cellCount() - 1);
}

Vec2 TableView::startOffset() const {
    if (horizontal()) return {maxContainerOffset().x, 0};
    return {0, fillOrder_ == VerticalFillOrder::TOP_DOWN ? minContainerOffset().y : maxContainerOffset().y};
}

void TableView::reloadData() {
    reloadData([](const TableView& view) { return view.startOffset(); });
}

void TableView::reloadData(const std::function<Vec2(const TableView&)>& place) {
    while (!used_.empty()) recycle(used_.size() - 1);
    // Resizing the content reports a scroll at a passing offset on the way: the rows are made
    // once, at the place the reader is put.
    const bool outer = filling_;
    filling_ = true;
    updateContentSize();
    setContentOffset(place(*this));
    // Put back rather than cleared, so a reload made during a fill leaves that fill's guard up.
    filling_ = outer;
    onScrolled();
}

void TableView::recycle(std::size_t usedIndex) {
    TableViewCell* cell = used_[usedIndex];
    // The cell leaves used_ before the delegate runs, so cellAtIndex no longer finds it, yet it
    // still carries its index for the delegate to read.
    used_.erase(used_.begin() + static_cast<std::ptrdiff_t>(usedIndex));
    if (delegate_.cellWillRecycle) delegate_.cellWillRecycle(*this, *cell);
    std::unique_ptr<Node> owned = getInnerContainer().detachChild(*cell);
    // A cell that is no longer a child of the container gives no ownership back and is not queued.
    if (!owned) return;
    cell->reset();
    freed_.push_back(std::unique_ptr<TableViewCell>(static_cast<TableViewCell*>(owned.release())));
}

std::unique_ptr<TableViewCell> TableView::dequeueCell() {
    if (freed_.empty()) return nullptr;
    std::unique_ptr<TableViewCell> cell = std::move(freed_.front());
    freed_.pop_front();
    return cell;
}

TableViewCell* TableView::cellAtIndex(std::size_t idx) const {
    auto it = std::find_if(used_.begin(), used_.end(), [idx](TableViewCell* c) { return c->getIdx() == idx; });
    return it == used_.end() ? nullptr : *it;
}

void TableView::addCell(std::size_t idx) {
    if (!source_.cellAtIndex) return;
    std::unique_ptr<TableViewCell> cell = source_.cellAtIndex(*this, idx);
    if (!cell) return;
    cell->setIdx(idx);
    cell->setAnchorPoint({0, 0});
    // offsetFromIndex gives a lower-left corner, hence the zero anchor set just before.
    cell->setPosition(offsetFromIndex(idx));
    TableViewCell& ref = getInnerContainer().addChild(std::move(cell));
    // Inserting at the lower bound keeps used_ sorted by index, whatever order cells arrive in.
    auto at = std::lower_bound(used_.begin(), used_.end(), idx,
                               [](TableViewCell* c, std::size_t i) { return c->getIdx() < i; });
    used_.insert(at, &ref);
}

void TableView::updateCellAtIndex(std::size_t idx) {
    if (idx >= cellCount()) return;
    for (std::size_t i = 0; i < used_.size(); ++i) {
        if (used_[i]->getIdx() == idx) {
            // Recycling first puts the old cell in the queue, where the source can already dequeue
            // it for its replacement.
            recycle(i);
            addCell(idx);
            return;
        }
    }
}

void TableView::onScrolled() {
    // A cell made by the source may itself move the offset; fill once.
    if (filling_) return;
    filling_ = true;
    const std::size_t n = cellCount();
    if (n == 0 || starts_.back() <= 0) {
        while (!used_.empty()) recycle(used_.size() - 1);
    } else {
        const Vec2 offset = getContentOffset();
        const Size view = getContentSize();
        const float total = starts_.back();
        // The visible stretch measured from the list's start.
        float from = 0, to = 0;
        if (horizontal()) {
            from = -offset.x, to = -offset.x + view.width;
        } else if (fillOrder_ == VerticalFillOrder::TOP_DOWN) {
            // At the top of a list of total 1000 in a view of 200, offset.y is -800, which gives
            // from 0 and to 200.
            from = total - (view.height - offset.y), to = total + offset.y;
        } else {
            from = -offset.y, to = -offset.y + view.height;
        }
        const std::size_t first = indexFromPosition(std::max(0.f, from));
        // A cell that only touches the far edge is not in view.
        std::size_t last = indexFromPosition(std::clamp(to, 0.f, total));
        // With rows of 50 and to at 200, the lookup gives row 4, which starts at 200, so the range
        // ends at row 3.
        if (last > first && starts_[last] >= to) --last;
        // Runs backwards because recycle erases from used_. Doing this before adding lets the new
        // cells reuse those that just left.
        for (std::size_t i = used_.size(); i-- > 0;) {
            const std::size_t idx = used_[i]->getIdx();
            if (idx < first || idx > last) recycle(i);
        }
        for (std::size_t idx = first; idx <= last; ++idx) {
            if (!cellAtIndex(idx)) addCell(idx);
        }
    }
    // Lowered before the delegate call, so an offset change made in didScroll fills the view
    // again.
    filling_ = false;
    if (delegate_.didScroll) delegate_.didScroll(*this);
}

}  // namespace eng
