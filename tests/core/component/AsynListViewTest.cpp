/*
 * Checks a scrolling list that builds its row items through callbacks and reuses them as rows
 * leave the view. The fixture makes a list whose items carry their bound entry as user data, so a
 * test can ask for an item by its data index and see which value it shows. It also counts created
 * items and records the names of scroll events, which is how reuse and repeated reports are
 * measured. Callbacks and sizes are set before data is given, since a reload without a creator
 * throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/component/AsynListView.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

constexpr float kItem = 80;

// A list of rows 400 x 100 showing square items; counts what the creator made.
class AsynListViewTest : public eng::test::HeadlessDirectorTest {
protected:
    // With the default view of 300 and rows of 100, three rows fill the view exactly. The
    // callbacks capture the fixture, which counts creations and collects event names there.
    AsynListView& makeList(eng::Size view = {400, 300}, int rowCount = 1) {
        auto list = std::make_unique<AsynListView>(view);
        list->setItemSize({400, 100});
        list->setRowCount(rowCount);
        list->setCreateItemFunc([this](const Json&, int) {
            ++created;
            auto item = std::make_unique<eng::Node>();
            item->setContentSize({kItem, kItem});
            return item;
        });
        list->setItemAddFunc([](eng::Node& item, const Json& entry, int, int) { item.setUserData(entry.get<int>()); });
        list->setScrollFunc([this](const AsynListView::ScrollEvent& e) { events.push_back(e.name); });
        return scene().addChild(std::move(list));
    }
    static Json numbers(int from, int to) {
        Json list = Json::array();
        for (int i = from; i <= to; ++i) list.push_back(i);
        return list;
    }
    // Gives -1 for a missing item, so a failed lookup shows up as a wrong value and not as a
    // crash; the data here are all positive.
    static int shown(const eng::Node* item) { return item ? std::any_cast<int>(item->getUserData()) : -1; }

    int created = 0;
    std::vector<std::string> events;
};

TEST_F(AsynListViewTest, NineEntriesInRowsOfFourKeepTheColumnPlacesOfAFullRow) {
    AsynListView& list = makeList({400, 300}, 4);
    list.setRowDistance(10);
    list.resetData(numbers(1, 9));
    // Nine entries at four to a row need three rows, the last with a single item.
    EXPECT_EQ(list.getTableView().getCellsInView().size(), 3u);
    // m = (400 - 4 * 80 - 3 * 10) / 2 = 25: columns centred at 65, 155, 245, 335.
    const float columnX[] = {65, 155, 245, 335};
    for (int d = 1; d <= 9; ++d) {
        eng::Node* item = list.getItemByDataIndex(d);
        ASSERT_NE(item, nullptr) << d;
        EXPECT_EQ(shown(item), d);
        // Entry 9 falls in column (9 - 1) % 4 = 0 and so sits at 65: a row that is not full is not
        // centred on its own.
        EXPECT_FLOAT_EQ(item->getPositionX(), columnX[(d - 1) % 4]) << d;
        EXPECT_FLOAT_EQ(item->getPositionY(), 50);
    }
    // Data indices run from 1 to the entry count; 0 and one past the end give null and do not
    // throw.
    EXPECT_EQ(list.getItemByDataIndex(10), nullptr);
    EXPECT_EQ(list.getItemByDataIndex(0), nullptr);
}

TEST_F(AsynListViewTest, ScrollingReusesItemsAndReportsEachOffsetOnce) {
    AsynListView& list = makeList();
    list.resetData(numbers(1, 100));
    EXPECT_TRUE(events.empty()) << "the reload itself is not a scroll";
    eng::TableView& table = list.getTableView();
    // The lowest offset shows the top of the list and 0 shows its end. A step of 37 is well under
    // the row height of 100, so no row is jumped over on the way.
    for (float y = table.minContainerOffset().y; y <= 0; y += 37) table.setContentOffset({0, y});
    // The loop's steps need not land on 0 exactly, so the end is set explicitly.
    table.setContentOffset({0, 0});
    // At offsets between rows four rows can be partly in view, one more than the three that fit;
    // the limit of 5 leaves one item to spare for 100 entries.
    EXPECT_LE(created, 5) << "a screenful of items is made once and then reused";
    EXPECT_EQ(shown(list.getItemByDataIndex(100)), 100);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), AsynListView::SCROLL_TO_BOTTOM);
    const size_t before = events.size();
    table.setContentOffset({0, 0});
    table.updateCells();
    EXPECT_EQ(events.size(), before) << "the same offset again reports nothing";
    table.setContentOffset(table.minContainerOffset());
    EXPECT_EQ(events.back(), AsynListView::SCROLL_TO_TOP);
}

TEST_F(AsynListViewTest, PagingReloadKeepsTheRowsInViewAndDoesNotReportTheEndAgain) {
    AsynListView& list = makeList();
    list.resetData(numbers(1, 10));
    eng::TableView& table = list.getTableView();
    table.setContentOffset({0, 0});
    ASSERT_EQ(events.back(), AsynListView::SCROLL_TO_BOTTOM);
    const size_t reported = events.size();
    // The world position is saved before the reload, because the reload may hand this entry to
    // another item; afterwards the item is looked up again.
    eng::Node* lastRow = list.getItemByDataIndex(10);
    const eng::Vec2 lastRowWorld = lastRow->convertToWorldSpaceAR({});

    // The second argument asks for the view to be kept. Ten more rows lengthen the content below
    // row 10, so its place on screen is compared, not the raw offset.
    list.resetData(numbers(1, 20), true);
    eng::Node* sameRow = list.getItemByDataIndex(10);
    ASSERT_NE(sameRow, nullptr);
    EXPECT_EQ(sameRow->convertToWorldSpaceAR({}), lastRowWorld) << "the old last row stays where it was";
    EXPECT_EQ(events.size(), reported);

    // No further page: the reload restores the end offset without asking for more.
    table.setContentOffset({0, 0});
    const size_t atEnd = events.size();
    list.resetData(numbers(1, 20), true);
    EXPECT_EQ(table.getContentOffset().y, 0);
    EXPECT_EQ(events.size(), atEnd);
}

TEST_F(AsynListViewTest, ANewCreatorNeverShowsAnOldItem) {
    AsynListView& list = makeList();
    list.resetData(numbers(1, 30));
    list.resetData(numbers(1, 1));  // the rows that went away fill the pool
    ASSERT_GT(list.getPoolSize(), 0u);
    // Setting a creator has to empty the pool filled just above, or the next reload would take
    // items of the old kind, which lack the name "new".
    list.setCreateItemFunc([](const Json&, int) {
        auto item = std::make_unique<eng::Node>();
        item->setContentSize({kItem, kItem});
        item->setName("new");
        return item;
    });
    list.resetData(numbers(1, 30));
    // Walks the whole list in half-row steps, so rows that come in later by reuse are checked as
    // well as those of the first screen.
    for (float y = list.getTableView().minContainerOffset().y; y <= 0; y += 50) {
        list.getTableView().setContentOffset({0, y});
        for (eng::TableViewCell* cell : list.getTableView().getCellsInView()) {
            for (const auto& item : cell->getChildren()) EXPECT_EQ(item->getName(), "new");
        }
    }
}

TEST_F(AsynListViewTest, RebindingDataOfTheSameLengthBindsTheItemsInViewWhereTheyStand) {
    AsynListView& list = makeList({400, 300}, 2);
    list.resetData(numbers(1, 10));
    eng::Node* first = list.getItemByDataIndex(1);
    const eng::Vec2 at = first->getPosition();
    const int made = created;
    // The new values are the old ones plus 100, so entry d must show 100 + d. Three rows of two
    // are in view, which is why the loop checks the first six entries.
    list.rebindData(numbers(101, 110));
    EXPECT_EQ(list.getItemByDataIndex(1), first) << "no reload";
    EXPECT_EQ(first->getPosition(), at);
    EXPECT_EQ(created, made);
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(shown(list.getItemByDataIndex(d)), 100 + d) << d;
    // Rows out of view take the new data as they come in.
    list.getTableView().jumpToBottom();
    EXPECT_EQ(shown(list.getItemByDataIndex(10)), 110);
    list.rebindData(numbers(1, 3));
    EXPECT_EQ(list.getData().size(), 3u) << "another length resets";
    EXPECT_EQ(shown(list.getItemByDataIndex(3)), 3);
}

TEST_F(AsynListViewTest, ResetDataCopiesTheCallersList) {
    AsynListView& list = makeList();
    Json data = numbers(1, 3);
    list.resetData(data);
    // Changes the caller's copy after the call; the reload below must bind from the list's own
    // data and so still show 1.
    data[0] = 99;
    EXPECT_EQ(list.getData()[0], 1);
    list.reloadData();
    EXPECT_EQ(shown(list.getItemByDataIndex(1)), 1);
}

TEST_F(AsynListViewTest, ShortContentShowsAThumbAsTallAsTheView) {
    AsynListView& list = makeList({400, 300});
    // The thumb is told from the list's other children by its local z-order of 2.
    list.setScrollBar({"missing/thumb.png", 0, 0}, {"missing/track.png", 0, 0});
    list.resetData(numbers(1, 2));
    eng::Node* thumb = nullptr;
    for (const auto& child : list.getChildren()) {
        if (child->getLocalZOrder() == 2) thumb = child.get();
    }
    ASSERT_NE(thumb, nullptr);
    // Two rows make 200 of content in a view of 300. A height scaled by view over content would be
    // 450, so it has to be capped at the view.
    EXPECT_FLOAT_EQ(thumb->getContentSize().height, 300);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 0);
}

TEST_F(AsynListViewTest, InvalidSettingsStopAtTheirAssertions) {
    AsynListView list({400, 300});
    EXPECT_THROW(list.setItemSize({0, 10}), std::logic_error);
    EXPECT_THROW(list.setCreateItemFunc({}), std::logic_error);
    list.setItemSize({10, 10});
    // The item size is valid by now, so what still stops the reload is the creator, since the
    // empty one was refused.
    EXPECT_THROW(list.reloadData(), std::logic_error);
}

TEST_F(AsynListViewTest, AFailingAddCallbackLeavesTheListWorking) {
    AsynListView& list = makeList();
    // The error on entry 2 must stay with that entry: the reset itself does not throw and entry 3
    // still gets its item.
    list.setItemAddFunc([](eng::Node&, const Json& entry, int, int) {
        if (entry == 2) throw std::runtime_error("bad row");
    });
    list.resetData(numbers(1, 3));
    EXPECT_NE(list.getItemByDataIndex(3), nullptr);
}

}  // namespace
