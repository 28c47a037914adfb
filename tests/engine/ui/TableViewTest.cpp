/*
 * Checks that a table view builds cells just for the rows in sight and reuses them while it
 * scrolls. A table asks its data source for the row count, sizes and cells; the source first tries
 * dequeueCell and makes a cell only when that returns none, so counting both shows how much was
 * reused. Rows are 20 points high and the view 100, so five rows fit exactly and six show when the
 * offset falls between rows. Setting a source does not fill the table in these tests: reloadData
 * does, and it must follow any change of the row count.
 */
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/engine/HeadlessDirectorTest.h"

namespace eng {
namespace {

// A source of `count` rows of 20 points that counts the cells it had to make.
struct CountingSource {
    std::size_t count = 0;
    int created = 0;
    int recycled = 0;
    int bound = 0;
    TableViewDataSource source() {
        return {[this](TableView&) { return count; },
                [](TableView&, std::size_t) {
                    return Size{100, 20};
                },
                [this](TableView& t, std::size_t) {
                    // Counts each request for a cell, new or reused, so it shows how many rows a
                    // reload really touched.
                    ++bound;
                    std::unique_ptr<TableViewCell> cell = t.dequeueCell();
                    if (!cell) {
                        cell = std::make_unique<TableViewCell>();
                        ++created;
                    }
                    return cell;
                }};
    }
};

class TableViewFixture : public test::HeadlessDirectorTest {
protected:
    // Count, source and delegate are set before reloadData, so the first fill already sees them
    // all. The scene owns the table; the reference is good while it stays there.
    TableView& makeTable(std::size_t rows) {
        rows_.count = rows;
        auto& t = scene().addChild(std::make_unique<TableView>());
        t.setContentSize({100, 100});
        t.setDataSource(rows_.source());
        t.setDelegate({[this](TableView&, TableViewCell&) { ++rows_.recycled; }, nullptr});
        t.reloadData();
        return t;
    }
    CountingSource rows_;
};

TEST_F(TableViewFixture, FillsTopDownAndStopsCreatingAfterAScreenful) {
    TableView& t = makeTable(1000);
    // 1000 rows make 20000 points of content. The view shows its top 100 at offset 100 - 20000.
    EXPECT_FLOAT_EQ(t.getContentOffset().y, 100.f - 20000.f);
    ASSERT_NE(t.cellAtIndex(0), nullptr);
    EXPECT_FLOAT_EQ(t.cellAtIndex(0)->getPosition().y, 20000.f - 20.f);  // the first row at the top
    EXPECT_EQ(t.getCellsInView().size(), 5u);
    // One row of slack beyond a screenful; scrolling through the whole list makes no more.
    t.setContentOffset({0, t.getContentOffset().y + 10});
    const int afterScreenful = rows_.created;
    EXPECT_LE(afterScreenful, 6);
    // Steps of 7 are smaller than a row, so no row is jumped over. The loop starts again from the
    // top at -19900 and its last offset is -6, where the final row is partly in view.
    for (float y = t.minContainerOffset().y; y <= 0; y += 7) t.setContentOffset({0, y});
    EXPECT_EQ(rows_.created, afterScreenful);
    // Nearly all of the 1000 rows leave the view on the way, and each one that leaves is handed to
    // the delegate.
    EXPECT_GT(rows_.recycled, 900);
    EXPECT_NE(t.cellAtIndex(999), nullptr);
    EXPECT_EQ(t.cellAtIndex(0), nullptr);
}

// Rows put before the reader's place keep the reader on the same row: the reload binds the rows
// in view there once, not also those at the offset the grown content passes through first.
TEST_F(TableViewFixture, AReloadAtAPlaceBindsOnlyTheRowsInViewThere) {
    TableView& t = makeTable(1000);
    // 500 rows down from the top, so row 500 is the first in view.
    t.setContentOffset({0, t.getContentOffset().y + 500 * 20});
    ASSERT_NE(t.cellAtIndex(500), nullptr);
    rows_.count = 1020;
    rows_.bound = 0;
    // The function must see the new size: with 1020 rows the lowest offset is 100 - 20400 =
    // -20300, and 520 rows further is -9900. Worked out from the old size it would land 20 rows
    // too far down.
    t.reloadData([](const TableView& view) { return Vec2{0, view.minContainerOffset().y + 520 * 20}; });
    EXPECT_EQ(rows_.bound, static_cast<int>(t.getCellsInView().size()));
    EXPECT_NE(t.cellAtIndex(520), nullptr);
    EXPECT_EQ(t.cellAtIndex(500), nullptr);
}

// 50 rows are 1000 points, so offsets run from -900 at the top to 0 at the bottom. A value beyond
// either end is cut to that end.
TEST_F(TableViewFixture, OffsetsClampAtTheEndsAndAnimatedOffsetsArrive) {
    TableView& t = makeTable(50);
    EXPECT_FLOAT_EQ(t.minContainerOffset().y, -900.f);
    EXPECT_FLOAT_EQ(t.maxContainerOffset().y, 0.f);
    t.setContentOffset({0, 500});
    EXPECT_FLOAT_EQ(t.getContentOffset().y, 0.f);
    t.setContentOffset({0, -5000});
    EXPECT_FLOAT_EQ(t.getContentOffset().y, -900.f);

    t.setContentOffset({0, -300}, true);
    EXPECT_FLOAT_EQ(t.getContentOffset().y, -900.f);  // moves over the next frames
    headless.stepFrames(12);
    EXPECT_FLOAT_EQ(t.getContentOffset().y, -300.f);
    // Cells follow the animated offset: 600 points below the top, rows 30 to 34 show.
    EXPECT_NE(t.cellAtIndex(30), nullptr);
    EXPECT_NE(t.cellAtIndex(34), nullptr);
    // Row 29 ends exactly where the view begins and row 35 starts exactly where it ends. Touching
    // the edge does not count as being in view.
    EXPECT_EQ(t.cellAtIndex(29), nullptr);
    EXPECT_EQ(t.cellAtIndex(35), nullptr);
}

TEST_F(TableViewFixture, UpdateCellReplacesOnlyThatCellAndShortListsSitAtTheTop) {
    TableView& t = makeTable(3);
    // Content shorter than the view gives a positive offset, 100 - 60 = 40, so the rows hang from
    // the top and not from the bottom.
    EXPECT_FLOAT_EQ(t.getContentOffset().y, 40.f);  // 60 points of rows under the view's top
    TableViewCell* second = t.cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    TableViewCell* first = t.cellAtIndex(0);
    t.updateCellAtIndex(1);
    EXPECT_EQ(t.cellAtIndex(0), first);
    // Only its presence is checked: the source takes queued cells first, so the replacement may be
    // the very cell just given back.
    ASSERT_NE(t.cellAtIndex(1), nullptr);
    EXPECT_EQ(rows_.recycled, 1);
    t.updateCellAtIndex(7);  // out of range: nothing
    EXPECT_EQ(t.getCellsInView().size(), 3u);

    rows_.count = 0;
    t.reloadData();
    EXPECT_TRUE(t.getCellsInView().empty());
    // The three cells go to the queue for later use when the list empties.
    EXPECT_EQ(t.getQueuedCellCount(), 3u);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Both cases start at offset 0 with the first cell at the origin, unlike the top-down lists above.
// Cells are 20 by 20, so five fill the view along either axis and the sixth begins just past its
// edge.
TEST_F(TableViewFixture, BottomUpAndHorizontalListsPlaceTheFirstCellAtTheirStart) {
    struct Case {
        ScrollView::Direction direction;
        TableView::VerticalFillOrder order;
        Vec2 startOffset;
        Vec2 firstCell;
    };
    const Case cases[] = {
        {ScrollView::Direction::VERTICAL, TableView::VerticalFillOrder::BOTTOM_UP, {0, 0}, {0, 0}},
        {ScrollView::Direction::HORIZONTAL, TableView::VerticalFillOrder::TOP_DOWN, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        // The counters are shared by the cases, so they are cleared in place. The address stays
        // the same, which the source functions rely on.
        rows_ = {};
        rows_.count = 30;
        auto& t = scene().addChild(std::make_unique<TableView>());
        t.setDirection(c.direction);
        t.setVerticalFillOrder(c.order);
        t.setContentSize({100, 100});
        // Two calls of source() are harmless here, as the functions from both point to the same
        // rows_.
        t.setDataSource({rows_.source().numberOfCells,
                         [](TableView&, std::size_t) {
                             return Size{20, 20};
                         },
                         rows_.source().cellAtIndex});
        t.reloadData();
        EXPECT_EQ(t.getContentOffset(), c.startOffset);
        ASSERT_NE(t.cellAtIndex(0), nullptr);
        EXPECT_EQ(t.cellAtIndex(0)->getPosition(), c.firstCell);
        EXPECT_EQ(t.getCellsInView().size(), 5u);
        EXPECT_EQ(t.cellAtIndex(5), nullptr);
        scene().removeChild(t);
    }
}

}  // namespace
}  // namespace eng

#include "engine/ui/Button.h"

namespace eng {
namespace {

// The click listener is added once, when a cell is made, and goes along with the cell to each new
// row.
TEST_F(TableViewFixture, ButtonsInReusedCellsScrollAndClickForTheirNewRow) {
    std::vector<std::size_t> clicked;
    auto& t = scene().addChild(std::make_unique<TableView>());
    t.setContentSize({100, 100});
    t.setBounceEnabled(false);
    t.setDataSource({[](TableView&) { return std::size_t{100}; },
                     [](TableView&, std::size_t) {
                         return Size{100, 20};
                     },
                     [&](TableView& table, std::size_t idx) {
                         std::unique_ptr<TableViewCell> cell = table.dequeueCell();
                         if (!cell) {
                             ++rows_.created;
                             cell = std::make_unique<TableViewCell>();
                             auto button = std::make_unique<Button>();
                             button->setContentSize({100, 20});
                             button->setPosition(50, 10);
                             Button& b = cell->addChild(std::move(button));
                             TableViewCell* owner = cell.get();
                             b.addClickEventListener(
                                 [&clicked, owner](Widget&) { clicked.push_back(owner->getIdx()); });
                         }
                         return cell;
                     }});
    t.reloadData();
    headless.tap({50, 90});  // the first row
    EXPECT_EQ(clicked, std::vector<std::size_t>{0});

    // Drag up by 200 points (ten rows) starting on a button: the press is cancelled.
    director().dispatchTouch(TouchPhase::Began, 0, {50, 10});
    for (int i = 1; i <= 20; ++i) {
        headless.stepFrames(1);
        // The finger ends at y 210, well outside the 100-point view; the table must keep following
        // a drag that began inside it.
        director().dispatchTouch(TouchPhase::Moved, 0, {50, 10.f + 10.f * i});
    }
    headless.stepFrames(10);  // let go only after the finger rested: no throw
    director().dispatchTouch(TouchPhase::Ended, 0, {50, 210});
    headless.stepFrames(5);
    // The start is 100 - 2000 = -1900, and 200 points of drag bring row 10 to the top. The frames
    // after Ended would show any further glide.
    EXPECT_FLOAT_EQ(t.getContentOffset().y, -1900.f + 200.f);
    EXPECT_EQ(clicked.size(), 1u);
    headless.tap({50, 90});  // now row 10, shown by a reused cell
    EXPECT_EQ(clicked, (std::vector<std::size_t>{0, 10}));
    EXPECT_LE(rows_.created, 6);
}

}  // namespace
}  // namespace eng
