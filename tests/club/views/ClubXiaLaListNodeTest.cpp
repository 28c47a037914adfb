// The drop-down list under a finger: hung below its button, the default row highlighted, the
// separators, taps handed to the listener without closing, drags that tap nothing, and a
// touch outside the frame that removes it; its picture is kept.
#include <gtest/gtest.h>

#include "club/views/ClubXiaLaListNode.h"
#include "config/AppConfig.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

namespace {

using eng::TouchPhase;
using eng::test::HeadlessDirector;

class ClubXiaLaListNodeTest : public ::testing::Test {
protected:
    // The scene is handed to SceneManager before its scene layer is asked for, because the button
    // is added to that layer. The button is 200 by 60 and is later used both as the node the list
    // hangs from and as the node lying under the shade.
    ClubXiaLaListNodeTest() {
        AppConfig::applyDesignResolution(headless.director());
        SceneManager::getInstance().init(&headless.scene());
        ResManager::getInstance().addResMap("club.TextureMap");
        auto opener = std::make_unique<eng::Node>();
        opener->setContentSize({200, 60});
        opener->setPosition(300, 200);  // on the scene layer, off its centre
        button = &SceneManager::getInstance().getSceneLayer()->addChild(std::move(opener));
    }
    // Opens one drop-down and steps a frame before returning it. The default index counts from 1,
    // so the default of 1 highlights rows()[0] and a 2 highlights rows()[1]. The returned
    // reference may be used only while the node lives. After something that can remove it, ask ref
    // instead.
    ClubXiaLaListNode& open(Json items, int defaultIndex = 1) {
        ClubXiaLaListNode::Options options;
        options.items = std::move(items);
        options.defaultIndex = defaultIndex;
        options.relativeNode = button;
        // closeOnPick is read when a row is tapped, not when the list opens, so a test can turn it
        // on for a drop-down that is already showing.
        options.listener = [this](const Json& item, ClubXiaLaListNode& dropDown) {
            picked.push_back(item);
            if (closeOnPick) dropDown.removeFromParent();
        };
        auto made = std::make_unique<ClubXiaLaListNode>(std::move(options));
        ClubXiaLaListNode& added = SceneManager::getInstance().getSceneLayer()->addChild(std::move(made));
        ref = added.getRef();
        headless.stepFrames(1);
        return added;
    }
    void tap(eng::Vec2 at) {
        headless.tap(at);
        headless.advance(0.15);
    }
    // Takes at most 4, the number of names in the table. gameId counts from 0, so games(3)[2] is
    // the item titled 六胡抢 with gameId 2.
    static Json games(int n) {
        Json items = Json::array();
        const char* names[] = {"全部游戏", "跑胡子", "六胡抢", "红黑胡"};
        for (int i = 0; i < n; ++i) items.push_back({{"title", names[i]}, {"gameId", i}});
        return items;
    }

    HeadlessDirector headless;
    eng::Node* button = nullptr;
    // Keeps whole items in tap order and is not cleared within a test, so its size counts the taps
    // that reached the listener since the start.
    std::vector<Json> picked;
    bool closeOnPick = false;
    // Follows the drop-down opened last and turns false once that node is gone.
    eng::NodeRef ref;
};

TEST_F(ClubXiaLaListNodeTest, HangsBelowItsButtonWithTheDefaultRowAndSeparatorsButUnderTheLast) {
    ClubXiaLaListNode& dropDown = open(games(3), 2);
    eng::Node* frame = dropDown.frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), (eng::Size{312, 300}));
    // The button is 200 wide, so (100, 0) is the middle of its bottom edge. The frame is 312 by
    // 300, so (156, 300) is the middle of its top edge. Both are compared in world space, since
    // the two nodes have different parents.
    const eng::Vec2 hook = button->convertToWorldSpace({100, 0});
    const eng::Vec2 topCentre = frame->convertToWorldSpace({156, 300});
    EXPECT_NEAR(topCentre.x, hook.x, 0.01);
    EXPECT_NEAR(topCentre.y, hook.y, 0.01);
    EXPECT_EQ(dropDown.convertToWorldSpace({0, 0}), (eng::Vec2{0, 0})) << "the shade starts at the screen's origin";

    ASSERT_EQ(dropDown.rows().size(), 3u);
    EXPECT_EQ(dropDown.rows()[0]->getContentSize(), (eng::Size{297, 60}));
    struct Row {
        bool selected, separator;
    };
    // The list was opened with default 2, so the second row is the selected one. Separators follow
    // rows 0 and 1, and the last row has none.
    const Row expected[] = {{false, true}, {true, true}, {false, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dropDown.isRowSelected(i), expected[i].selected) << i;
        EXPECT_EQ(dropDown.isSeparatorShown(i), expected[i].separator) << i;
    }
    // Row 1 is the highlighted row, so its title is read from the label under the layout's select
    // node.
    auto* title = dynamic_cast<eng::Label*>(
        dynamic_cast<BaseNode*>(dropDown.rows()[1])->layout()->getChildByPath("select/label"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "跑胡子");
    shootScreen(headless.director(), std::filesystem::path("test-artifacts") / "club", "xia_la_list");
}

TEST_F(ClubXiaLaListNodeTest, ARowTapGoesToTheListenerAndLeavesTheDropDownAsItWas) {
    ClubXiaLaListNode& dropDown = open(games(3));
    // The list opened with default 1, so row 0 holds the highlight. Tapping row 2 gives the checks
    // below a row whose highlight would show if the tap moved it.
    tap(HeadlessDirector::centreOf(*dropDown.rows()[2]));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], games(3)[2]) << "the whole item comes back";
    EXPECT_TRUE(ref) << "the drop-down stays until the listener removes it";
    EXPECT_TRUE(dropDown.isRowSelected(0));
    EXPECT_FALSE(dropDown.isRowSelected(2)) << "nor does it move the highlight";

    // A drag on the list scrolls it and taps no row.
    eng::Director& d = headless.director();
    // The finger starts at the centre of a row 60 high and moves 20 up, less than the 30 to the
    // row's edge. Leaving the row is therefore not what stops the tap; the movement itself is.
    const eng::Vec2 at = HeadlessDirector::centreOf(*dropDown.rows()[1]);
    d.dispatchTouch(TouchPhase::Began, 0, at);
    d.dispatchTouch(TouchPhase::Moved, 0, {at.x, at.y + 20});
    d.dispatchTouch(TouchPhase::Ended, 0, {at.x, at.y + 20});
    headless.advance(0.15);
    EXPECT_EQ(picked.size(), 1u);

    closeOnPick = true;
    headless.advance(0.5);  // the list has bounced back
    tap(HeadlessDirector::centreOf(*dropDown.rows()[1]));
    headless.stepFrames(1);
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_FALSE(ref) << "a listener that removes it takes it away";
}

TEST_F(ClubXiaLaListNodeTest, OnlyATouchEndingOutsideTheFrameRemovesIt) {
    // Points in the frame's space: its list, its border (inside the frame, outside the list)
    // and beyond its right edge.
    const eng::Vec2 inList{156, 40}, onBorder{3, 150}, outside{400, 40};
    struct Case {
        const char* what;
        eng::Vec2 from, to;
        bool removed;
    };
    // The point where the finger lifts decides: outside removes the drop-down, on the frame keeps
    // it, wherever the touch began. The last case is the exception, as a touch that began in the
    // list does not remove it even when it lifts outside.
    const Case cases[] = {
        {"a tap in the list below the rows", inList, inList, false},
        {"a tap on the frame's border", onBorder, onBorder, false},
        {"a tap outside", outside, outside, true},
        {"lands outside, lifts on the frame", outside, onBorder, false},
        {"lands on the frame, lifts outside", onBorder, outside, true},
        // The list keeps a touch that lands on it, as it scrolls with it.
        {"lands in the list, lifts outside", inList, outside, false},
    };
    eng::Director& d = headless.director();
    int below = 0;
    eng::TouchListener l;
    // Counts the touches that get through to the button under the drop-down. The result is true
    // each time, so the listener would also claim such a touch. The count has to be still 0 after
    // all the cases.
    l.onTouchBegan = [&below](const eng::Touch&) { return ++below > 0; };
    (void)d.getTouchDispatcher().addListener(*button, std::move(l));
    for (const Case& c : cases) {
        ClubXiaLaListNode& dropDown = open(games(2));
        eng::Node& frame = *dropDown.frame();
        d.dispatchTouch(TouchPhase::Began, 0, frame.convertToWorldSpace(c.from));
        // The end point is converted before this touch is delivered. The drop-down may be gone
        // afterwards, so from here on the loop looks at ref and no longer at frame or dropDown.
        d.dispatchTouch(TouchPhase::Ended, 0, frame.convertToWorldSpace(c.to));
        headless.stepFrames(1);
        EXPECT_EQ(!ref, c.removed) << c.what;
        EXPECT_TRUE(picked.empty()) << c.what;
        // A drop-down that survived its case is taken away by hand, so that the next case does not
        // open a second one over it.
        if (ref) ref.get()->removeFromParent();
        headless.stepFrames(1);
    }
    EXPECT_EQ(below, 0) << "the shade takes every touch";
}

}  // namespace
