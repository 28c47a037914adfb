/*
 * Checks a vertical picker that shows its data as an endless ring around a selected entry in the
 * middle. The fixture builds a list with known geometry and records created items and reported
 * changes. Tests then move it directly or by touches sent through the director, and read the
 * wrappers from top to bottom to see which data index each stands for. A touch has a begin, moves
 * and an end; after the end the list may glide for some frames before it settles and reports the
 * selection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/component/CircleList.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class CircleListTest : public eng::test::HeadlessDirectorTest {
protected:
    // The box of 200 x 300 at (500, 200) has its middle at (600, 350), the point where drags and
    // taps start. Entries are ten times their index, so a mix-up of value and index cannot pass.
    CircleList& makeList(int entries, int selected = 1) {
        auto list = std::make_unique<CircleList>(200, 300);
        list->setPosition(500, 200);
        list->setCreateFunc([this](const Json&, int) {
            ++created;
            auto item = std::make_unique<eng::Node>();
            item->setContentSize({200, 50});
            return item;
        });
        list->setUpdateFunc([](eng::Node&, const Json&, int) {});
        list->setChangeFunc([this](const Json& entry, int index) { changes.emplace_back(entry.get<int>(), index); });
        CircleList& ref = scene().addChild(std::move(list));
        Json data = Json::array();
        for (int i = 1; i <= entries; ++i) data.push_back(i * 10);
        ref.setListData(data, selected);
        return ref;
    }
    // The order of getWrappers need not follow the screen, so a copy is sorted by height, highest
    // first.
    static std::vector<int> indicesTopDown(const CircleList& list) {
        std::vector<CircleItem*> w = list.getWrappers();
        std::sort(w.begin(), w.end(), [](auto* a, auto* b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<int> out;
        for (auto* item : w) out.push_back(item->getIndex());
        return out;
    }
    // A drag from the middle of the list: the first movement only arms the drag.
    void dragBy(const std::vector<float>& rawSteps, eng::Vec2 start = {600, 350}) {
        director().dispatchTouch(eng::TouchPhase::Began, 0, start);
        eng::Vec2 at = start + eng::Vec2{0, 1};
        director().dispatchTouch(eng::TouchPhase::Moved, 0, at);
        // Steps are raw touch distances, which the list multiplies by its drag scale. No end is
        // sent here, so the caller chooses where the touch is released.
        for (float step : rawSteps) {
            at = at + eng::Vec2{0, step};
            director().dispatchTouch(eng::TouchPhase::Moved, 0, at);
        }
    }

    int created = 0;
    std::vector<std::pair<int, int>> changes;
};

TEST_F(CircleListTest, TheRingWrapsRoundTheDataAroundTheSelection) {
    CircleList& list = makeList(3);
    // Ten wrappers share three entries, so each index shows up several times. Of the copies of
    // entry 1, just the one at y 150, the middle of the box, is fully opaque.
    EXPECT_EQ(indicesTopDown(list), (std::vector<int>{2, 3, 1, 2, 3, 1, 2, 3, 1, 2}));
    EXPECT_EQ(created, 10);
    for (CircleItem* w : list.getWrappers()) {
        EXPECT_EQ(w->getItem()->getOpacity(), w->getIndex() == 1 && w->getPositionY() == 150 ? 255 : 120);
    }
}

TEST_F(CircleListTest, AnIndexOutsideTheDataSelectsTheFirstEntry) {
    // Zero, one past the end and a negative index all fall back to entry 1 and are not wrapped
    // round.
    for (int index : {0, 4, -3}) {
        CircleList& list = makeList(3, index);
        EXPECT_EQ(list.getSelIndex(), 1) << index;
        EXPECT_EQ(list.getSelData(), 10) << index;
    }
    EXPECT_THROW(makeList(3).setListData(Json::object()), std::logic_error);
}

TEST_F(CircleListTest, MovingRecyclesWrappersWithoutCreatingItems) {
    CircleList& list = makeList(7);
    created = 0;
    list.moveBy(60);  // one row up: the next entry reaches the middle
    EXPECT_EQ(list.getSelIndex(), 2);
    // Two rows of 60 back from entry 2: first to 1, then round the start to 7.
    list.moveBy(-120);
    EXPECT_EQ(list.getSelIndex(), 7);
    EXPECT_EQ(created, 0);
    const std::vector<int> order = indicesTopDown(list);
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(order[i], order[i - 1] % 7 + 1) << "wrappers stay in ring order";
}

TEST_F(CircleListTest, AReleasedDragGlidesWithDecayAndSettles) {
    CircleList& list = makeList(9);
    // Dividing by the drag scale makes the list itself move 20. The glide starts from that last
    // step and keeps 0.85 of it per frame: 20 * 0.85 = 17, then 17 * 0.85 = 14.45.
    dragBy({20 / CircleList::kDragScale});
    director().dispatchTouch(eng::TouchPhase::Ended, 0, {600, 387});
    ASSERT_TRUE(list.isGliding());
    std::vector<float> ys;
    CircleItem* probe = list.getWrappers()[1];
    float before = probe->getPositionY();
    for (int frame = 0; frame < 2; ++frame) {
        headless.stepFrames(1);
        ys.push_back(probe->getPositionY() - before);
        before = probe->getPositionY();
    }
    EXPECT_NEAR(ys[0], 17, 1e-3);
    EXPECT_NEAR(ys[1], 14.45, 1e-3);
    headless.advance(1);
    EXPECT_FALSE(list.isGliding());
    // Drag, glide and settling together give one report, carrying the entry the list finally rests
    // on.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].second, list.getSelIndex());
}

TEST_F(CircleListTest, ATapReportsTheSelectionAgainAndADragLeavingTheBoxSettlesWithoutGlide) {
    CircleList& list = makeList(5, 3);
    headless.tap({600, 350});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(30, 3));

    // The step of 2000 takes the touch far outside the box, which ends the drag. The release that
    // follows starts no glide, and one more change is reported after that of the tap.
    dragBy({40, 2000});
    director().dispatchTouch(eng::TouchPhase::Ended, 0, {600, 5000});
    EXPECT_FALSE(list.isGliding());
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
