// The club's list components under real touches: tab columns with their default, taps and
// red dots; drag past an end to load, once per drag, with each direction's threshold; and the
// table reload that keeps the reader's place.
#include <gtest/gtest.h>

#include "club/views/components/ClubListTabComponent.h"
#include "club/views/components/ClubScrollViewDragLoadComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "config/AppConfig.h"
#include "core/gui/NodeExtras.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseNode.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

namespace {

using eng::TouchPhase;
using eng::test::HeadlessDirector;
using Direction = ClubScrollViewDragLoadComponent::LOAD_DIRECTION;

// Builds tab lists and tables on the scene layer of a headless director, attaches the club's
// components to them through run() and then acts as the finger or as the code that asks for a
// reload. Results are read from the listeners' records, from content offsets and from the world
// positions of rows. The tables take their length from the fixture's count, so a test changes
// count first and reloads afterwards. The gesture helpers advance the clock after the lift, so the
// next step starts from a list at rest.
class ClubListComponentsTest : public ::testing::Test {
protected:
    ClubListComponentsTest() {
        AppConfig::applyDesignResolution(headless.director());
        // layer() hands out this manager's scene layer, so the manager is initialised before a
        // test adds its first node.
        SceneManager::getInstance().init(&headless.scene());
        ResManager::getInstance().addResMap("club.TextureMap");
    }
    eng::Node& layer() { return *SceneManager::getInstance().getSceneLayer(); }
    void tap(const eng::Node& node) {
        headless.tap(HeadlessDirector::centreOf(node));
        headless.advance(0.15);
    }
    // A finger that lands at `from` and moves by `by` in steps of 10 points, then lifts.
    void pull(eng::Vec2 from, eng::Vec2 by, std::function<void()> beforeLift = {}) {
        eng::Director& d = headless.director();
        d.dispatchTouch(TouchPhase::Began, 0, from);
        // One move for each 10 points of the longer axis: {0, 30} gives three moves, and a pull
        // shorter than 10 gives none, only the landing and the lift.
        const float steps = std::max(std::abs(by.x), std::abs(by.y)) / 10;
        for (int i = 1; i <= static_cast<int>(steps); ++i) {
            d.dispatchTouch(TouchPhase::Moved, 0, {from.x + by.x * i / steps, from.y + by.y * i / steps});
        }
        // Runs after the last move with the finger still down, so a test can see the content
        // before the lift sets anything going.
        if (beforeLift) beforeLift();
        d.dispatchTouch(TouchPhase::Ended, 0, {from.x + by.x, from.y + by.y});
        headless.advance(0.5);
    }
    // A table of `count` cells of `cell` points on the scene layer, filled from the start.
    eng::TableView& table(eng::ScrollView::Direction direction, eng::Size view, float cell) {
        auto made = std::make_unique<eng::TableView>();
        made->setDirection(direction);
        made->setContentSize(view);
        made->setPosition(-300, -200);
        const bool across = direction == eng::ScrollView::Direction::HORIZONTAL;
        eng::TableViewDataSource source;
        // Reads the member at each request instead of a copy, so changing count and reloading
        // gives a table of the new length.
        source.numberOfCells = [this](eng::TableView&) { return count; };
        // The table keeps these functions after this call has returned, so the sizes are captured
        // by value.
        source.cellSizeForIndex = [view, cell, across](eng::TableView&, std::size_t) {
            return across ? eng::Size{cell, view.height} : eng::Size{view.width, cell};
        };
        source.cellAtIndex = [view, cell, across](eng::TableView& t, std::size_t) {
            // A cell no longer in use is taken again if the table has one; otherwise the result is
            // null and a new cell is made. The size is set in both cases.
            std::unique_ptr<eng::TableViewCell> c = t.dequeueCell();
            if (!c) c = std::make_unique<eng::TableViewCell>();
            c->setContentSize(across ? eng::Size{cell, view.height} : eng::Size{view.width, cell});
            return c;
        };
        made->setDataSource(std::move(source));
        // The pointer is empty once moved, so the table is used from here on through the reference
        // that addChild returns.
        eng::TableView& added = layer().addChild(std::move(made));
        added.reloadData();
        headless.stepFrames(1);
        return added;
    }
    // World coordinates stay comparable across a reload, which changes the height of the content
    // and with it a row's position inside the container.
    static float worldTop(const eng::Node& n) { return n.convertToWorldSpace({0, n.getContentSize().height}).y; }
    static float worldLeft(const eng::Node& n) { return n.convertToWorldSpace({0, 0}).x; }

    HeadlessDirector headless;
    // At 60 points a cell, 20 cells make 1200 points of content, well over the views of 300 and
    // 400 used below.
    std::size_t count = 20;
};

// --- tabs ---

Json tabItems() {
    // Each call builds the list anew, so picked items are compared by value. The third title is a
    // placeholder which the tab's label has to show replaced.
    return Json::array({{{"title", "成员"}, {"value", 1}},
                        {{"title", "申请"}, {"value", 2}},
                        {{"title", "${clubAlias}"}, {"value", 3}}});
}

eng::ListView& tabList(eng::Node& parent) {
    auto list = std::make_unique<eng::ListView>();
    list->setDirection(eng::ScrollView::Direction::VERTICAL);
    list->setContentSize({220, 360});
    list->setPosition(-560, -200);
    return parent.addChild(std::move(list));
}

// One flag for each row in order, so a comparison also catches two tabs selected at once or none.
std::vector<bool> selection(const eng::ListView& list) {
    std::vector<bool> out;
    for (std::size_t i = 0; i < list.getItems().size(); ++i) out.push_back(ClubListTabComponent::isSelected(list, i));
    return out;
}

TEST_F(ClubListComponentsTest, TabsStartOnTheirDefaultWithoutTellingTheListener) {
    struct Case {
        std::optional<Json> defaultValue;
        std::vector<bool> selected;
    };
    // Without a default the first tab is selected; a default is matched with an item's value, not
    // its index, so 2 selects the tab at index 1.
    const Case cases[] = {
        {std::nullopt, {true, false, false}},
        {Json(2), {false, true, false}},
        {Json(9), {false, false, false}},  // a default that names no tab selects none
    };
    for (const Case& c : cases) {
        eng::ListView& list = tabList(layer());
        int calls = 0;
        ClubListTabComponent::run(
            list, tabItems(), [&calls](const Json&) { ++calls; }, c.defaultValue);
        EXPECT_EQ(selection(list), c.selected) << (c.defaultValue ? c.defaultValue->dump() : "none");
        EXPECT_EQ(calls, 0);
        // The parent owns the list, so this destroys it and the next case starts with an empty
        // layer.
        list.removeFromParent();
    }
}

TEST_F(ClubListComponentsTest, ATapSwitchesTabsOnlyToAnotherTabAndTheRedDotStaysTheCallers) {
    eng::ListView& list = tabList(layer());
    std::vector<Json> picked;
    ClubListTabComponent::run(
        list, tabItems(), [&picked](const Json& item) { picked.push_back(item); }, Json(3));
    headless.stepFrames(1);
    ASSERT_EQ(list.getItems().size(), 3u);
    const eng::Node* row = list.getItem(0);
    EXPECT_EQ(row->getContentSize(), (eng::Size{220, 76})) << "a row takes its layout's whole box";
    // The label belongs to the layout that the row carries, so the path is looked up from layout()
    // and not from the row itself.
    auto* label = dynamic_cast<eng::Label*>(
        dynamic_cast<const BaseNode*>(list.getItem(2))->layout()->getChildByPath("select/label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "竞技馆");

    eng::Node* hint = ClubListTabComponent::hintOf(list, 1);
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
    hint->setVisible(true);  // the member screen's pending requests

    // This tab has been selected since run() was given the default 3.
    tap(*list.getItem(2));
    EXPECT_TRUE(picked.empty()) << "the selected tab does nothing";
    tap(*list.getItem(1));
    ASSERT_EQ(picked.size(), 1u);
    // The listener gets the whole item, not just its value.
    EXPECT_EQ(picked.back(), tabItems()[1]);
    EXPECT_EQ(selection(list), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(hint->isVisible()) << "the tabs leave the red dot alone";
    tap(*list.getItem(0));
    EXPECT_EQ(picked.back(), tabItems()[0]);
    EXPECT_EQ(selection(list), (std::vector<bool>{true, false, false}));

    // A finger that drags the column scrolls it and picks no tab.
    pull(HeadlessDirector::centreOf(*list.getItem(2)), {0, 30});
    // The count is still that of the two taps on tabs 1 and 0.
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_EQ(selection(list), (std::vector<bool>{true, false, false}));
    shootScreen(headless.director(), std::filesystem::path("test-artifacts") / "club", "list_tabs");
}

// --- drag past an end to load ---

TEST_F(ClubListComponentsTest, APullPastTheEndLoadsOncePerDragWithEachDirectionsThreshold) {
    // Past an end the content follows the finger at half its travel: a finger pull of 200
    // points drags the content 100 past the end, one of 320 points 160.
    struct Case {
        const char* what;
        eng::ScrollView::Direction axis;
        Direction direction;
        // Points the finger travels. The sign turns a vertical pull round: -200 with TOP starts at
        // the bottom and drags down.
        float finger;
        std::vector<Direction> loads;
    };
    const auto V = eng::ScrollView::Direction::VERTICAL;
    const auto H = eng::ScrollView::Direction::HORIZONTAL;
    // The vertical threshold lies between 70 and 100 points past the end and the horizontal one
    // between 100 and 160, which is why the same 200 point pull loads at the bottom but not at the
    // right.
    const Case cases[] = {
        {"bottom, 100 past", V, Direction::BOTTOM, 200, {Direction::BOTTOM}},
        {"bottom, 70 past", V, Direction::BOTTOM, 140, {}},
        {"top, 100 past", V, Direction::TOP, 200, {Direction::TOP}},
        {"both ways at the bottom", V, Direction::TOP_AND_BOTTOM, 200, {Direction::BOTTOM}},
        {"top only, pulled at the bottom", V, Direction::TOP, -200, {}},
        {"right, 100 past", H, Direction::RIGHT, 200, {}},
        {"right, 160 past", H, Direction::RIGHT, 320, {Direction::RIGHT}},
        {"left never loads", H, Direction::LEFT, 320, {}},
    };
    for (const Case& c : cases) {
        const bool across = c.axis == H;
        eng::TableView& view = table(c.axis, {400, 300}, 60);
        std::vector<Direction> loads;
        ClubScrollViewDragLoadComponent::run(view, c.direction, [&loads](Direction d) { loads.push_back(d); });
        // With 1200 points of cells the vertical offset runs from 300 - 1200 = -900 at the top to
        // 0 at the bottom, the horizontal one from 400 - 1200 = -800 at the right end to 0 at the
        // left.
        const eng::Vec2 min = view.minContainerOffset();
        // The top case pulls down at the top; every other at the far end, against it.
        const bool atTop = c.direction == Direction::TOP && c.finger > 0;
        const eng::Vec2 end = across ? eng::Vec2{min.x, 0} : eng::Vec2{0, atTop ? min.y : 0};
        view.setContentOffset(end);
        const float f = std::abs(c.finger);
        // Going past the bottom takes a finger moving up, past the top one moving down and past
        // the right end one moving left.
        const eng::Vec2 by = across ? eng::Vec2{-f, 0} : eng::Vec2{0, atTop ? -f : (c.finger > 0 ? f : -f)};
        eng::Vec2 duringLift;
        pull(HeadlessDirector::centreOf(view), by, [&] { duringLift = view.getContentOffset(); });
        EXPECT_EQ(loads, c.loads) << c.what;
        // Checked for loading cases only: a pull that loads nothing still has the content dragged
        // away from where it started.
        if (!c.loads.empty()) {
            EXPECT_EQ(duringLift, end) << c.what << ": the content is back at its end and the finger moves it no more";
        }
        // The next table is put at the same place, so this one goes first to leave the touches to
        // it.
        view.removeFromParent();
        headless.stepFrames(1);
    }
}

TEST_F(ClubListComponentsTest, EveryNewDragLoadsAgainAndListViewsTakeNoLoader) {
    eng::TableView& view = table(eng::ScrollView::Direction::VERTICAL, {400, 300}, 60);
    int loads = 0;
    // No direction is given here, and a pull past the bottom has to load with the default one.
    ClubScrollViewDragLoadComponent::run(view, [&loads](Direction) { ++loads; });
    for (int drag = 1; drag <= 2; ++drag) {
        // Each drag starts from the bottom end, so the second one goes as far past it as the
        // first.
        view.setContentOffset({0, 0});
        // Far past the threshold and back and forth: still one load for this finger.
        pull(HeadlessDirector::centreOf(view), {0, 400});
        // The total equals the number of drags: a pull 200 past the end counts once, and the next
        // finger counts again.
        EXPECT_EQ(loads, drag);
    }

    eng::ListView& list = layer().addChild(std::make_unique<eng::ListView>());
    list.setDirection(eng::ScrollView::Direction::VERTICAL);
    list.setContentSize({400, 300});
    list.setPosition(-300, -200);
    headless.stepFrames(1);
    int listLoads = 0;
    ClubScrollViewDragLoadComponent::run(list, [&listLoads](Direction) { ++listLoads; });
    // The table overlaps the list at the same position and could take the pull in its place.
    view.removeFromParent();
    pull(HeadlessDirector::centreOf(list), {0, 400});
    EXPECT_EQ(listLoads, 0);
}

// --- reload keeping the place ---

TEST_F(ClubListComponentsTest, AVerticalReloadKeepsTheBottomRowsAfterAPageAndShowsTheTopOtherwise) {
    count = 10;
    eng::TableView& view = table(eng::ScrollView::Direction::VERTICAL, {400, 300}, 60);
    ClubTableViewReloadComponent::run(view);
    const NodeExtras* extras = NodeExtras::find(view);
    // run() reloads nothing by itself here; it leaves a superReload function in the node's extras
    // for the owner to call.
    ASSERT_TRUE(extras && extras->superReload);
    const auto reload = [&](std::size_t rows, bool inFront = false) {
        // Set before the call, since the data source is asked for the count during the reload.
        count = rows;
        extras->superReload(inFront);
        headless.advance(0.3);
    };
    const float viewTop = worldTop(view);

    view.setContentOffset({0, 0});  // at the end, where a pull to load leaves it
    // Brings the cells up to the new offset, as the next line needs a live cell for row 9.
    view.updateCells();
    const float lastRowTop = worldTop(*view.cellAtIndex(9));
    reload(15);
    ASSERT_NE(view.cellAtIndex(9), nullptr);
    EXPECT_EQ(worldTop(*view.cellAtIndex(9)), lastRowTop) << "the old last row stays where it was";
    // Five new rows of 60 add 300 below, so the offset has to go from 0 to -300 for the old rows
    // to stay in place on screen.
    EXPECT_EQ(view.getContentOffset(), (eng::Vec2{0, -300})) << "the new rows wait below";

    reload(3);  // shorter than the view: the first row at the top
    EXPECT_EQ(worldTop(*view.cellAtIndex(0)), viewTop);
    // Three rows make 180 points, less than the view's 300, so there was no scrolled place to keep
    // although the list has grown.
    reload(15);  // it used to fit: the top again
    EXPECT_EQ(worldTop(*view.cellAtIndex(0)), viewTop);

    view.setContentOffset({0, 0});
    // The list grows from 15 to 20 here as well; the flag alone makes the difference to a page
    // added at the end.
    reload(20, true);  // rows put in front: the first row shows
    EXPECT_EQ(worldTop(*view.cellAtIndex(0)), viewTop);
    // Leaves the top, where the last reload ended, so that the next check needs a real move back
    // to it.
    view.setContentOffset({0, 0});
    reload(12);  // a refresh that shortened the list
    EXPECT_EQ(worldTop(*view.cellAtIndex(0)), viewTop);
}

TEST_F(ClubListComponentsTest, AHorizontalReloadKeepsItsPlaceOnlyWhenTheContentGrew) {
    count = 10;
    eng::TableView& view = table(eng::ScrollView::Direction::HORIZONTAL, {400, 300}, 100);
    ClubTableViewReloadComponent::run(view);
    // Somewhere in the middle: ten columns of 100 in a view of 400 allow offsets from -600 to 0.
    view.setContentOffset({-250, 0});
    count = 12;
    NodeExtras::find(view)->superReload(false);
    headless.advance(0.3);
    // The horizontal offset counts from the left edge, so columns added at the right need no
    // correction, unlike rows added at the bottom.
    EXPECT_EQ(view.getContentOffset(), (eng::Vec2{-250, 0})) << "grown: the same columns in view";
    // Eleven columns would still allow -250, their limit being -700, so the jump to the start
    // comes from the shrinking and not from the range.
    count = 11;
    NodeExtras::find(view)->superReload(false);
    headless.advance(0.3);
    EXPECT_EQ(view.getContentOffset(), (eng::Vec2{0, 0})) << "shrunk: back to the first column";
    EXPECT_EQ(worldLeft(*view.cellAtIndex(0)), worldLeft(view));
}

}  // namespace
