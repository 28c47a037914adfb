#pragma once
// A scroll view of pages, each as large as the view, side by side (horizontal,
// the default) or stacked from the top (vertical). Releasing a drag snaps to a
// page: the next or previous one when the drag covered the turn distance,
// else the page it started on. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/ui/ScrollView.h"

namespace eng {

class PageView : public ScrollView {
public:
    using PageEventFn = std::function<void(PageView&)>;

    // Fraction of the view a drag must cover to turn the page.
    static constexpr float kTurnFraction = 0.15f;
    static constexpr float kSnapSeconds = 0.3f;

    PageView();

    Node& addPage(std::unique_ptr<Node> page);
    Node& insertPage(std::unique_ptr<Node> page, std::size_t index);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    std::size_t getPageCount() const { return pages_.size(); }
    Node* getPage(std::size_t index) const;

    std::size_t getCurrentPageIndex() const { return current_; }
    // Jumps without animation.
    void setCurrentPageIndex(std::size_t index);
    void scrollToPage(std::size_t index, float seconds = kSnapSeconds);

    // Told when the current page changes.
    void addPageEventListener(PageEventFn fn) { pageListener_ = std::move(fn); }

    void setContentSize(Size s) override;

protected:
    void onDragEnded() override;

private:
    bool horizontal() const { return getDirection() != Direction::VERTICAL; }
    Vec2 offsetOfPage(std::size_t index) const;
    void layoutPages();
    void setCurrent(std::size_t index);

    std::vector<NodeRef> pages_;
    std::size_t current_ = 0;
    PageEventFn pageListener_;
};

}  // namespace eng
