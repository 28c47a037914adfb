/*
 * Keeps an ordered list of references to nodes held by the inner container and turns that order
 * into positions. Changes to items, gaps, padding or layout type end in doLayout(), which prunes
 * the list, sizes the container and then hands a row or column to the container's own layout, or
 * places a grid itself. The list order, not the container's child order, decides where an item
 * stands.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace eng {

namespace {

LinearGravity toLinear(ListView::Gravity g) {
    switch (g) {
        case ListView::Gravity::LEFT:
            return LinearGravity::LEFT;
        case ListView::Gravity::RIGHT:
            return LinearGravity::RIGHT;
        case ListView::Gravity::CENTER_HORIZONTAL:
            return LinearGravity::CENTER_HORIZONTAL;
        case ListView::Gravity::TOP:
            return LinearGravity::TOP;
        case ListView::Gravity::BOTTOM:
            return LinearGravity::BOTTOM;
        case ListView::Gravity::CENTER_VERTICAL:
            return LinearGravity::CENTER_VERTICAL;
    }
    return LinearGravity::NONE;
}

}  // namespace

ListView::ListView() {
    setScrollBarEnabled(false);
}

// Drops entries whose node is gone or has another parent, so a node taken out by other means stops
// taking up a place. Code that dereferences items_ without a null test relies on this having run.
void ListView::prune() {
    std::erase_if(items_, [this](const NodeRef& r) { return !r || r.get()->getParent() != &getInnerContainer(); });
}

Node& ListView::pushBackCustomItem(std::unique_ptr<Node> item) {
    prune();
    return insertCustomItem(std::move(item), items_.size());
}

Node& ListView::insertCustomItem(std::unique_ptr<Node> item, std::size_t index) {
    prune();
    // The container is not told the index; items_ alone records the wanted place.
    Node& ref = getInnerContainer().addChild(std::move(item));
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), ref.getRef());
    doLayout();
    return ref;
}

void ListView::removeItem(std::size_t index) {
    prune();
    if (index >= items_.size()) return;
    Node* item = items_[index].get();
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    getInnerContainer().removeChild(*item);
    doLayout();
}

void ListView::removeLastItem() {
    prune();
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    prune();
    for (NodeRef& r : items_) getInnerContainer().removeChild(*r.get());
    items_.clear();
    doLayout();
}

// Does not prune: an item destroyed since the last arrangement gives null but still holds its
// index, whereas getItems() skips it.
Node* ListView::getItem(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

std::vector<Node*> ListView::getItems() const {
    std::vector<Node*> out;
    for (const NodeRef& r : items_) {
        if (r) out.push_back(r.get());
    }
    return out;
}

long ListView::getIndex(const Node& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == &item) return static_cast<long>(i);
    }
    return -1;
}

void ListView::setItemsMargin(float points) {
    margin_ = points;
    doLayout();
}

void ListView::setGravity(Gravity g) {
    gravity_ = g;
    doLayout();
}

void ListView::setPadding(float left, float top, float right, float bottom) {
    padding_ = {left, top, right, bottom};
    doLayout();
}

void ListView::setLeftPadding(float p) {
    setPadding(p, padding_.top, padding_.right, padding_.bottom);
}
void ListView::setTopPadding(float p) {
    setPadding(padding_.left, p, padding_.right, padding_.bottom);
}
void ListView::setRightPadding(float p) {
    setPadding(padding_.left, padding_.top, p, padding_.bottom);
}
void ListView::setBottomPadding(float p) {
    setPadding(padding_.left, padding_.top, padding_.right, p);
}

// ABSOLUTE leaves the direction as it was, and doLayout() then arranges by that direction.
void ListView::setLayoutType(Layout::Type type) {
    layoutType_ = type;
    if (type == Layout::Type::HORIZONTAL) setDirection(Direction::HORIZONTAL);
    if (type == Layout::Type::VERTICAL || type == Layout::Type::GRID) setDirection(Direction::VERTICAL);
    doLayout();
}

void ListView::setRowCount(int count) {
    // layoutGrid() divides by this count, so it must not reach 0.
    rowCount_ = std::max(1, count);
    doLayout();
}

// Measures all rows before placing anything, since the container's height fixes the top row. With
// 2 per row, heights 40, 50, 30, 30, 20, gap 10 and vertical paddings of 5, the rows are 50, 30
// and 20 high; in a container of 130 their tops are 125, 65 and 25.
void ListView::layoutGrid() {
    const auto perRow = static_cast<std::size_t>(rowCount_);
    std::vector<float> rowHeights;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i % perRow == 0) rowHeights.push_back(0);
        rowHeights.back() = std::max(rowHeights.back(), Layout::placedSize(*items_[i].get()).height);
    }
    float height = padding_.top + padding_.bottom;
    for (std::size_t r = 0; r < rowHeights.size(); ++r) height += rowHeights[r] + (r > 0 ? margin_ : 0);
    setInnerContainerSize({getContentSize().width, height});
    // Read back instead of reusing height, so the rows hang from the top the container really has.
    float rowTop = getInnerContainerSize().height - padding_.top;
    float x = padding_.left;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const std::size_t row = i / perRow;
        if (i % perRow == 0 && i > 0) {
            rowTop -= rowHeights[row - 1] + margin_;
            x = padding_.left;
        }
        Node& item = *items_[i].get();
        const Size s = Layout::placedSize(item);
        Layout::placeLowerLeft(item, {x, rowTop - s.height});
        x += s.width + margin_;
    }
}

void ListView::doLayout() {
    prune();
    if (layoutType_ == Layout::Type::GRID) {
        layoutGrid();
        return;
    }
    Layout& inner = getInnerContainer();
    const bool v = vertical();
    float length = v ? padding_.top + padding_.bottom : padding_.left + padding_.right;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Node& item = *items_[i].get();
        const Size s = Layout::placedSize(item);
        // A gap belongs to the item after it; the first item carries the leading padding instead.
        // Three items 40 high, gap 10 and paddings of 5 give 10 + 40 + 50 + 50 = 150.
        length += (v ? s.height : s.width) + (i > 0 ? margin_ : 0);
        LayoutParameter p;
        p.gravity = toLinear(gravity_);
        const float gap = i == 0 ? 0 : margin_;
        p.margin = v ? Margin{padding_.left, (i == 0 ? padding_.top : gap), padding_.right, 0}
                     : Margin{(i == 0 ? padding_.left : gap), padding_.top, 0, padding_.bottom};
        inner.setLayoutParameter(item, p);
    }
    const Size view = getContentSize();
    setInnerContainerSize(v ? Size{view.width, length} : Size{length, view.height});
    inner.setLayoutType(v ? Layout::Type::VERTICAL : Layout::Type::HORIZONTAL);
    // Comes after the size and type are set. Passing the list keeps its order and leaves out other
    // children.
    inner.doLayout(getItems());
}

// Solves offset + point = place in the view. With a view 200 high, an item 40 high at y 300 and
// both fractions 0.5, the point is 320 and the requested offset 100 - 320 = -220.
void ListView::jumpToItem(std::size_t index, Vec2 positionInView, Vec2 itemAnchor) {
    Node* item = getItem(index);
    if (!item) return;
    const Rect box = item->getBoundingBox();
    const Size view = getContentSize();
    const Vec2 point{box.origin.x + box.size.width * itemAnchor.x, box.origin.y + box.size.height * itemAnchor.y};
    setContentOffset({view.width * positionInView.x - point.x, view.height * positionInView.y - point.y});
}

}  // namespace eng
