/*
 * Drives scroll views, page views and lists in a headless scene through touches and calls, then
 * checks offsets, events and item boxes. Touches enter through the director, so hit testing,
 * clipping and the hand-over from a pressed button to its scroll view all take part. The y axis
 * points up: content taller than its view starts at the negative offset of view height minus
 * content height, and the offset rises to 0 at the bottom. Time passes through
 * headless.stepFrames, so timed scrolls and page snaps need frames before their end can be
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

class ScrollWidgets : public test::HeadlessDirectorTest {
protected:
    void touch(TouchPhase phase, Vec2 p) { director().dispatchTouch(phase, 0, p); }
    // Moves the finger in equal parts with a frame before each part, so the drag takes time as a
    // real one does. From x 80 to 40 in 4 steps it visits 70, 60, 50 and 40, then lifts at 40. The
    // cast keeps i / steps from being an integer division, which would give 0 until the last step.
    void drag(Vec2 from, Vec2 to, int steps) {
        touch(TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            headless.stepFrames(1);
            touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
        }
        touch(TouchPhase::Ended, to);
    }
};

// Counts what a widget reports. The listeners capture this, so the log must stay at the same
// address, and alive, for as long as the widget can still send events.
struct PressLog {
    int clicks = 0, began = 0, cancelled = 0;
    void attach(Widget& w) {
        w.addClickEventListener([this](Widget&) { ++clicks; });
        w.addTouchEventListener([this](Widget&, Widget::TouchEventType t) {
            if (t == Widget::TouchEventType::BEGAN) ++began;
            if (t == Widget::TouchEventType::CANCELED) ++cancelled;
        });
    }
};

TEST_F(ScrollWidgets, DragStartingOnChildButtonIsTakenOverAndCancelsThePress) {
    auto& view = scene().addChild(std::make_unique<ScrollView>());
    view.setPosition(100, 100);
    view.setContentSize({200, 200});
    // The lowest offset is 200 - 1000 = -800, which lines the content's top edge up with the
    // view's.
    view.setInnerContainerSize({200, 1000});
    ASSERT_FLOAT_EQ(view.getContentOffset().y, -800.f);  // the top shows first
    auto& button = view.getInnerContainer().addChild(std::make_unique<Button>());
    button.setContentSize({100, 50});
    button.setPosition(100, 900);  // at (200, 200) in the world while the top shows
    PressLog log;
    log.attach(button);

    // A tap that stays put is a click.
    headless.tap({200, 200});
    EXPECT_EQ(log.clicks, 1);

    // A small wobble keeps the press; a longer drag hands it to the scroll view.
    touch(TouchPhase::Began, {200, 200});
    // Five points of travel lie within the tolerance for a tap, so the button stays pressed.
    touch(TouchPhase::Moved, {200, 205});
    EXPECT_TRUE(button.isHighlighted());
    EXPECT_EQ(log.cancelled, 0);
    // Forty points in the scroll direction are enough for the view to take the touch, and the
    // button gets CANCELED in place of a click.
    touch(TouchPhase::Moved, {200, 240});
    EXPECT_FALSE(button.isHighlighted());
    EXPECT_EQ(log.cancelled, 1);
    EXPECT_FLOAT_EQ(view.getContentOffset().y, -800.f + 40.f);  // catches up with the finger
    touch(TouchPhase::Moved, {200, 260});
    EXPECT_FLOAT_EQ(view.getContentOffset().y, -800.f + 60.f);
    touch(TouchPhase::Ended, {200, 260});
    // Still the one click from the tap: lifting the finger after the take-over must not count as
    // another, though the button saw two presses begin.
    EXPECT_EQ(log.clicks, 1);
    EXPECT_EQ(log.began, 2);
}

// The button does lie under the tapped point: 100 - 800 + 700 puts it at world y 0. The view
// covers y 100 to 300, so the view's clip is what must keep the touch away from it.
TEST_F(ScrollWidgets, ButtonScrolledOutOfTheClipIsNotPressed) {
    auto& view = scene().addChild(std::make_unique<ScrollView>());
    view.setPosition(100, 100);
    view.setContentSize({200, 200});
    view.setInnerContainerSize({200, 1000});
    auto& button = view.getInnerContainer().addChild(std::make_unique<Button>());
    button.setContentSize({100, 50});
    button.setPosition(100, 700);  // world y 0: below the view
    PressLog log;
    log.attach(button);
    headless.tap({200, 0});
    EXPECT_EQ(log.began, 0);
}

// Offsets run from 100 - 400 = -300 at the top to 0 at the bottom, so 50 percent is -150. Each end
// is reported on arrival, not on each call that asks for it.
TEST_F(ScrollWidgets, ReportsScrollingAndReachingEachEndOnce) {
    auto& view = scene().addChild(std::make_unique<ScrollView>());
    view.setContentSize({100, 100});
    view.setInnerContainerSize({100, 400});
    std::vector<ScrollView::EventType> events;
    view.addEventListener([&](ScrollView&, ScrollView::EventType t) { events.push_back(t); });
    using E = ScrollView::EventType;
    view.jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(view.getContentOffset().y, -150.f);
    view.scrollToBottom(0.2f);
    // The frames must outlast the 0.2 s scroll, or the offset and both counts would be read
    // midway.
    headless.stepFrames(20);
    EXPECT_FLOAT_EQ(view.getContentOffset().y, 0.f);
    EXPECT_EQ(std::count(events.begin(), events.end(), E::SCROLL_TO_BOTTOM), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), E::AUTOSCROLL_ENDED), 1);
    view.jumpToBottom();  // already there: nothing new
    view.jumpToTop();
    EXPECT_EQ(events.back(), E::SCROLL_TO_TOP);
    EXPECT_EQ(std::count(events.begin(), events.end(), E::SCROLL_TO_BOTTOM), 1);
}

TEST_F(ScrollWidgets, ACancelledDragLeavesTheRestOfItsTouchAlone) {
    auto& view = scene().addChild(std::make_unique<ScrollView>());
    view.setContentSize({100, 100});
    view.setInnerContainerSize({100, 400});
    view.setInertiaScrollEnabled(false);  // so that only the finger could move it
    headless.stepFrames(1);
    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Moved, {50, 70});
    ASSERT_TRUE(view.isDragging());
    // Read before cancelDrag, so the later comparison also shows that cancelling does not itself
    // shift the content.
    const float held = view.getContentOffset().y;
    view.cancelDrag();
    EXPECT_FALSE(view.isDragging());
    touch(TouchPhase::Moved, {50, 90});
    touch(TouchPhase::Ended, {50, 90});
    // These frames give any leftover movement time to show; a check straight after Ended could
    // miss it.
    headless.stepFrames(30);
    EXPECT_FLOAT_EQ(view.getContentOffset().y, held) << "the finger no longer moves the content";
    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Moved, {50, 60});
    EXPECT_TRUE(view.isDragging()) << "the next touch drags again";
    touch(TouchPhase::Ended, {50, 60});
}

// Pages are 100 wide and sit side by side, so pages 0, 1 and 2 rest at offsets 0, -100 and -200.
// Each drag is followed by 30 frames for the snap to finish.
TEST_F(ScrollWidgets, PageViewSnapsToPages) {
    auto& pages = scene().addChild(std::make_unique<PageView>());
    pages.setContentSize({100, 100});
    // The nodes are given no size or position here; the page view places them.
    for (int i = 0; i < 3; ++i) pages.addPage(std::make_unique<Node>());
    int turns = 0;
    pages.addPageEventListener([&](PageView&) { ++turns; });

    drag({80, 50}, {40, 50}, 4);  // 40 % of a page to the left
    headless.stepFrames(30);
    EXPECT_EQ(pages.getCurrentPageIndex(), 1u);
    EXPECT_FLOAT_EQ(pages.getContentOffset().x, -100.f);

    drag({50, 50}, {45, 50}, 2);  // too short: back to the same page
    headless.stepFrames(30);
    EXPECT_EQ(pages.getCurrentPageIndex(), 1u);
    EXPECT_FLOAT_EQ(pages.getContentOffset().x, -100.f);

    // Moves the content 70 points right, from -100 to about -30, which is nearer to page 0.
    drag({20, 50}, {90, 50}, 4);  // back to the first page
    headless.stepFrames(30);
    EXPECT_EQ(pages.getCurrentPageIndex(), 0u);
    EXPECT_FLOAT_EQ(pages.getContentOffset().x, 0.f);
    // One turn to page 1 and one back. Snapping back to the same page after the short drag is not
    // a turn.
    EXPECT_EQ(turns, 2);
    // The box is measured inside the container, so it is 2 * 100 whatever page is showing.
    EXPECT_FLOAT_EQ(pages.getPage(2)->getBoundingBox().getMinX(), 200.f);
}

// Three pages make 300 points of content. Page 0 has the highest y, 200 to 300, so turning forward
// raises the offset from -200 to -100.
TEST_F(ScrollWidgets, VerticalPagesStackFromTheTopAndTurnUpwards) {
    auto& pages = scene().addChild(std::make_unique<PageView>());
    pages.setDirection(ScrollView::Direction::VERTICAL);
    pages.setContentSize({100, 100});
    for (int i = 0; i < 3; ++i) pages.addPage(std::make_unique<Node>());
    EXPECT_FLOAT_EQ(pages.getContentOffset().y, -200.f);  // the first page shows
    EXPECT_FLOAT_EQ(pages.getPage(0)->getBoundingBox().getMinY(), 200.f);
    drag({50, 20}, {50, 60}, 4);  // push the content up: the next page comes from below
    headless.stepFrames(30);
    EXPECT_EQ(pages.getCurrentPageIndex(), 1u);
    EXPECT_FLOAT_EQ(pages.getContentOffset().y, -100.f);
}

// No frame is stepped here: the layout must be up to date whenever a size or box is asked for
// after a change. With these numbers the container is 102 high, item 0 spans y 70 to 100 and item
// 1 ends at 65.
TEST_F(ScrollWidgets, ListViewStacksItemsFromTheTopWithMarginsAndGravity) {
    auto& list = scene().addChild(std::make_unique<ListView>());
    list.setContentSize({100, 100});
    list.setItemsMargin(5);
    list.setTopPadding(2);
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_unique<Node>();
        item->setContentSize({40, 30});
        list.pushBackCustomItem(std::move(item));
    }
    EXPECT_FLOAT_EQ(list.getInnerContainerSize().height, 2 + 30 * 3 + 5 * 2);
    const Rect first = list.getItem(0)->getBoundingBox();
    EXPECT_FLOAT_EQ(first.getMaxY(), list.getInnerContainerSize().height - 2);
    // (100 - 40) / 2 = 30, the placement before a gravity is set.
    EXPECT_FLOAT_EQ(first.getMinX(), 30.f);  // centred across
    EXPECT_FLOAT_EQ(list.getItem(1)->getBoundingBox().getMaxY(), first.getMinY() - 5);
    list.setGravity(ListView::Gravity::RIGHT);
    EXPECT_FLOAT_EQ(list.getItem(2)->getBoundingBox().getMaxX(), 100.f);
    list.removeItem(0);
    EXPECT_EQ(list.getItems().size(), 2u);
    // The two items left need 2 + 60 + 5 = 67 points, less than the view's 100, so the container
    // takes the view's height.
    EXPECT_FLOAT_EQ(list.getInnerContainerSize().height, 100.f);  // never below the view
}

// The handler removes the very button whose click is being dispatched, so the list must drop the
// item from its layout at once while the dispatch is still running through that button.
TEST_F(ScrollWidgets, ItemRemovingItselfFromItsClickIsLaidOutAwayAtOnce) {
    auto& list = scene().addChild(std::make_unique<ListView>());
    list.setContentSize({100, 100});
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_unique<Button>();
        b->setContentSize({100, 20});
        list.pushBackCustomItem(std::move(b));
    }
    auto* first = static_cast<Button*>(list.getItem(0));
    Node* second = list.getItem(1);
    // The index is looked up at the moment of the click, since it changes when items before it go.
    first->addClickEventListener([&](Widget& w) { list.removeItem(static_cast<std::size_t>(list.getIndex(w))); });
    headless.tap({50, 90});
    EXPECT_EQ(list.getItems().size(), 2u);
    // The second button's top edge was at 80 before the removal.
    EXPECT_FLOAT_EQ(second->getBoundingBox().getMaxY(), 100.f);  // moved up in the same dispatch
    headless.stepFrames(1);
    // The container's own child count is checked after a frame, unlike the item list above.
    EXPECT_EQ(list.getInnerContainer().getChildrenCount(), 2u);
}

// Seven items at 3 to a row give rows of 3, 3 and 1. The container is 64 high, so the first row
// sits at y 64 - 20 = 44 and each next row 22 lower; columns are 30 + 2 = 32 apart.
TEST_F(ScrollWidgets, ListViewGridRowsHoldTheRowCount) {
    auto& list = scene().addChild(std::make_unique<ListView>());
    list.setContentSize({100, 50});
    list.setLayoutType(Layout::Type::GRID);
    list.setRowCount(3);
    list.setItemsMargin(2);
    for (int i = 0; i < 7; ++i) {
        auto item = std::make_unique<Node>();
        item->setContentSize({30, 20});
        list.pushBackCustomItem(std::move(item));
    }
    EXPECT_FLOAT_EQ(list.getInnerContainerSize().height, 3 * 20 + 2 * 2);
    EXPECT_EQ(list.getItem(0)->getBoundingBox(), Rect(0, 44, 30, 20));
    EXPECT_EQ(list.getItem(2)->getBoundingBox(), Rect(64, 44, 30, 20));
    EXPECT_EQ(list.getItem(3)->getBoundingBox(), Rect(0, 22, 30, 20));
    EXPECT_EQ(list.getItem(6)->getBoundingBox(), Rect(0, 0, 30, 20));
}

// The finger goes 70 points sideways but just 4 upwards. Only the upward part counts for a
// vertical view, so the button keeps the touch, and lifting the finger while still on it is a
// click.
TEST_F(ScrollWidgets, DragAcrossTheScrollDirectionStaysWithTheChild) {
    auto& view = scene().addChild(std::make_unique<ScrollView>());
    view.setContentSize({200, 200});
    view.setInnerContainerSize({200, 1000});
    auto& button = view.getInnerContainer().addChild(std::make_unique<Button>());
    button.setContentSize({150, 50});
    button.setPosition(100, 900);  // world (100, 100)
    PressLog log;
    log.attach(button);
    touch(TouchPhase::Began, {60, 100});
    touch(TouchPhase::Moved, {130, 104});
    EXPECT_EQ(log.cancelled, 0);
    EXPECT_TRUE(button.isHighlighted());
    touch(TouchPhase::Ended, {130, 104});
    EXPECT_EQ(log.clicks, 1);
    EXPECT_FLOAT_EQ(view.getContentOffset().y, -800.f);
}

}  // namespace
}  // namespace eng
