/*
 * Maps a page index to a scroll offset and keeps the two in step. Adding, removing or resizing
 * goes through layoutPages(), which places the pages and jumps to the current one; a finished drag
 * picks a target and goes through scrollToPage(). The current page is stored as an index, so it
 * does not follow a page that moves in the list.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace eng {

PageView::PageView() {
    setDirection(Direction::HORIZONTAL);
    setScrollBarEnabled(false);
}

Node& PageView::addPage(std::unique_ptr<Node> page) {
    return insertPage(std::move(page), pages_.size());
}

Node& PageView::insertPage(std::unique_ptr<Node> page, std::size_t index) {
    Node& ref = getInnerContainer().addChild(std::move(page));
    index = std::min(index, pages_.size());
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), ref.getRef());
    layoutPages();
    return ref;
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index >= pages_.size()) return;
    // The page may already be destroyed; its entry is erased all the same.
    if (Node* page = pages_[index].get()) getInnerContainer().removeChild(*page);
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
    layoutPages();
}

void PageView::removeAllPages() {
    for (NodeRef& r : pages_) {
        if (Node* page = r.get()) getInnerContainer().removeChild(*page);
    }
    pages_.clear();
    layoutPages();
}

Node* PageView::getPage(std::size_t index) const {
    return index < pages_.size() ? pages_[index].get() : nullptr;
}

void PageView::setContentSize(Size s) {
    // The base class goes first because layoutPages() reads the new content size.
    ScrollView::setContentSize(s);
    layoutPages();
}

// With three pages 200 high, vertical offsets are -400, -200 and 0, as the first page stands at
// the top. Counting at least one page keeps the offset at 0 for an empty view.
Vec2 PageView::offsetOfPage(std::size_t index) const {
    const Size view = getContentSize();
    const auto n = static_cast<float>(std::max<std::size_t>(pages_.size(), 1));
    const auto i = static_cast<float>(index);
    if (horizontal()) return {-i * view.width, 0};
    return {0, -(n - 1 - i) * view.height};
}

void PageView::layoutPages() {
    // Must precede the count and offsetOfPage(), which both depend on the number of pages.
    std::erase_if(pages_, [](const NodeRef& r) { return !r; });
    const Size view = getContentSize();
    const auto n = static_cast<float>(pages_.size());
    setInnerContainerSize(horizontal() ? Size{view.width * n, view.height} : Size{view.width, view.height * n});
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Node& page = *pages_[i].get();
        page.setContentSize(view);
        const Vec2 o = offsetOfPage(i);
        Layout::placeLowerLeft(page, {-o.x, -o.y});
    }
    // Changes the index without telling the listener. The empty case avoids wrapping the unsigned
    // 0 - 1.
    current_ = std::min(current_, pages_.empty() ? 0 : pages_.size() - 1);
    setContentOffset(offsetOfPage(current_));
}

void PageView::setCurrent(std::size_t index) {
    if (index == current_) return;
    // Set before the call, so the listener reads the new index.
    current_ = index;
    if (pageListener_) pageListener_(*this);
}

void PageView::setCurrentPageIndex(std::size_t index) {
    if (pages_.empty()) return;
    index = std::min(index, pages_.size() - 1);
    setContentOffset(offsetOfPage(index));
    setCurrent(index);
}

void PageView::scrollToPage(std::size_t index, float seconds) {
    if (pages_.empty()) return;
    index = std::min(index, pages_.size() - 1);
    setContentOffsetInDuration(offsetOfPage(index), seconds);
    // The listener is told when the scroll is requested, not when it arrives.
    setCurrent(index);
}

// With pages 300 wide, a drag of 60 rounds to 0 steps but exceeds 45, so it turns one page; 480
// rounds to 2 steps; 30 scrolls back to the same page without an event.
void PageView::onDragEnded() {
    // Stop the finger's motion; the snap replaces inertia.
    axisX().endDrag();
    axisY().endDrag();
    if (pages_.empty()) return;
    const Size view = getContentSize();
    const Vec2 start = offsetOfPage(current_);
    const Vec2 now = getContentOffset();
    // Dragging content towards negative offsets shows later pages (horizontal), and
    // towards positive offsets shows later pages (vertical, first page at the top).
    const float moved = horizontal() ? start.x - now.x : now.y - start.y;
    const float pageLength = horizontal() ? view.width : view.height;
    // A long drag lands on the nearest page; a short one turns a single page.
    const float steps = std::round(moved / pageLength);
    const float last = static_cast<float>(pages_.size() - 1);
    float target = std::clamp(static_cast<float>(current_) + steps, 0.f, last);
    if (steps == 0 && moved > pageLength * kTurnFraction) target = std::min(target + 1, last);
    if (steps == 0 && moved < -pageLength * kTurnFraction) target = std::max(target - 1, 0.f);
    scrollToPage(static_cast<std::size_t>(target));
}

}  // namespace eng
