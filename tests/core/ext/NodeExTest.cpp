/*
 * Sends touches through a headless director at nodes that NodeEx has made clickable, and checks
 * clicks, pressed looks, disabled looks, touch hooks, bounding boxes and timers. The fixture puts
 * its nodes under one holder in the scene, so hiding or moving the holder affects them all. A
 * touch goes to the frontmost node that accepts it, which is why tests that loop over cases remove
 * their nodes before the next round. The last tests bind clicks to widgets, which have touch
 * listeners of their own, both before and after they enter the tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ext/NodeEx.h"
#include "core/ext/SpriteEx.h"
#include "core/manager/ShaderManager.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

using eng::TouchPhase;

// A button of the fixture covers x 150 to 250 and y 175 to 225, so this is its centre and kOutside
// is well clear of it.
constexpr eng::Vec2 kInside{200, 200};
constexpr eng::Vec2 kOutside{400, 400};
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kPressed{128, 128, 128};

class NodeExTest : public eng::test::HeadlessDirectorTest {
protected:
    // A 100 x 50 node centred on kInside, inside a holder at the origin.
    eng::Node& addButton(eng::Node& parent) {
        auto node = std::make_unique<eng::Node>();
        node->setContentSize({100, 50});
        node->setPosition(kInside);
        return parent.addChild(std::move(node));
    }
    // The same touch id for all phases, so a sequence of calls is one finger's press from start to
    // end.
    void touch(TouchPhase phase, eng::Vec2 at) { director().dispatchTouch(phase, 0, at); }

    // Set up as a member initializer: the base class has built the scene by then, and the scene
    // owns the node.
    eng::Node& holder = scene().addChild(std::make_unique<eng::Node>());
};

TEST_F(NodeExTest, ClickNeedsAPressThatStaysInsideUntilRelease) {
    struct Step {
        TouchPhase phase;
        eng::Vec2 at;
    };
    // A press that leaves the node is over for good: coming back before the release doesn't revive
    // it, so that case expects 0.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        {"press and release inside", {{TouchPhase::Began, kInside}, {TouchPhase::Ended, kInside}}, 1},
        {"move inside",
         {{TouchPhase::Began, kInside}, {TouchPhase::Moved, {210, 205}}, {TouchPhase::Ended, kInside}},
         1},
        {"leave and come back",
         {{TouchPhase::Began, kInside},
          {TouchPhase::Moved, kOutside},
          {TouchPhase::Moved, kInside},
          {TouchPhase::Ended, kInside}},
         0},
        {"release outside", {{TouchPhase::Began, kInside}, {TouchPhase::Ended, kOutside}}, 0},
        {"cancelled", {{TouchPhase::Began, kInside}, {TouchPhase::Cancelled, kInside}}, 0},
        {"began outside", {{TouchPhase::Began, kOutside}, {TouchPhase::Ended, kInside}}, 0},
    };
    for (const Case& c : cases) {
        eng::Node& button = addButton(holder);
        int clicks = 0;
        NodeEx::addNodeClick(button, [&] { ++clicks; });
        for (const Step& s : c.steps) touch(s.phase, s.at);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(button.getColor(), kWhite) << c.name;
        // Taken out so that this button can't catch the touches meant for the next case's button
        // at the same place.
        button.removeFromParent();
    }
}

TEST_F(NodeExTest, PressTintsAndLeavingRestoresTheColourAtOnce) {
    eng::Node& button = addButton(holder);
    auto& child = button.addChild(std::make_unique<eng::Node>());
    // A colour other than white shows that the restored value is the one from before the press and
    // not a fixed default.
    button.setColor({250, 240, 230});
    NodeEx::addNodeClick(button, [] {});
    touch(TouchPhase::Began, kInside);
    // The tint replaces the colour and isn't multiplied into it: 250, 240, 230 becomes plain 128.
    // The white child then shows 128 by cascading.
    EXPECT_EQ(button.getColor(), kPressed);
    EXPECT_EQ(child.getDisplayedColor(), kPressed);  // the tint cascades
    touch(TouchPhase::Moved, kOutside);
    EXPECT_EQ(button.getColor(), (eng::Color3B{250, 240, 230}));
    // Coming back inside doesn't tint again, in line with the click being lost.
    touch(TouchPhase::Moved, kInside);
    EXPECT_EQ(button.getColor(), (eng::Color3B{250, 240, 230}));
    touch(TouchPhase::Ended, kInside);
}

TEST_F(NodeExTest, ParentHiddenDuringThePressGivesNoClick) {
    eng::Node& button = addButton(holder);
    int clicks = 0;
    NodeEx::addNodeClick(button, [&] { ++clicks; });
    touch(TouchPhase::Began, kInside);
    // The button's own flag stays visible, so the release has to check the ancestors as well.
    holder.setVisible(false);
    touch(TouchPhase::Ended, kInside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(NodeExTest, DisabledNodeLeavesTheTouchToTheNodeBehind) {
    eng::Node& back = addButton(holder);
    // Added later at the same place, so it lies in front and is offered the touch first.
    eng::Node& front = addButton(holder);
    std::vector<std::string> backPhases;
    // Returning true on "began" claims the touch, which is what brings the later "ended" here.
    NodeEx::registerScriptTouchFunc(back, [&](const std::string& phase, float, float) {
        backPhases.push_back(phase);
        return true;
    });
    int clicks = 0;
    NodeEx::addNodeClick(front, [&] { ++clicks; });
    NodeEx::setDiableNodeClick(front, true);
    director().dispatchTouch(TouchPhase::Began, 0, kInside);
    director().dispatchTouch(TouchPhase::Ended, 0, kInside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backPhases, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(front.getColor(), kWhite);

    NodeEx::setDiableNodeClick(front, false);
    // Enabled again, the front node takes the touch for itself: the hook behind still has its two
    // phases from before.
    headless.tap(kInside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backPhases.size(), 2u);
}

TEST_F(NodeExTest, DisabledLookGreysChildrenAndASecondDisableKeepsTheirColours) {
    eng::Node& button = addButton(holder);
    auto& services = eng::DrawServices::of(director());
    // The child is found by its name: it is shown while the button is disabled and hidden again
    // afterwards.
    auto& gray = button.addChild(std::make_unique<eng::Node>(), 0, "gray");
    gray.setVisible(false);
    auto& ttf = button.addChild(std::make_unique<eng::Label>(services, eng::Label::Kind::TTF, "font.ttf", 20));
    ttf.setTextColor({10, 20, 30, 255});
    auto& bitmap = button.addChild(std::make_unique<eng::Label>(services, eng::Label::Kind::BMFont, "font.fnt", 20));
    bitmap.setColor({40, 50, 60});
    auto& sprite = button.addChild(std::make_unique<eng::Sprite>());

    NodeEx::setDiableNodeClick(button, true);
    // The second call must not save the colours again. It would store the grey 200, 200, 200 as
    // the original, and enabling would then bring back grey instead of 10, 20, 30.
    NodeEx::setDiableNodeClick(button, true);
    EXPECT_TRUE(gray.isVisible());
    // A TTF label is greyed through its text colour and a bitmap font label through its node
    // colour, so the two are saved and restored separately.
    EXPECT_EQ(ttf.getTextColor(), (eng::Color4B{200, 200, 200, 255}));
    EXPECT_EQ(bitmap.getColor(), (eng::Color3B{200, 200, 200}));
    EXPECT_TRUE(sprite.isGray());
    EXPECT_EQ(button.getColor(), kWhite);

    NodeEx::setDiableNodeClick(button, false);
    EXPECT_FALSE(gray.isVisible());
    EXPECT_EQ(ttf.getTextColor(), (eng::Color4B{10, 20, 30, 255}));
    EXPECT_EQ(bitmap.getColor(), (eng::Color3B{40, 50, 60}));
    EXPECT_FALSE(sprite.isGray());
}

TEST_F(NodeExTest, AddNodeClickReenablesButLeavesTheDisabledLook) {
    eng::Node& button = addButton(holder);
    auto& gray = button.addChild(std::make_unique<eng::Node>(), 0, "gray");
    NodeEx::setDiableNodeClick(button, true);
    int clicks = 0;
    // Binding a click lifts the disabled flag but doesn't undo the look. The later call to enable
    // finds the flag already clear and does nothing, so the "gray" child stays visible. To restore
    // the look, enable the node before binding.
    NodeEx::addNodeClick(button, [&] { ++clicks; });
    EXPECT_FALSE(NodeEx::isNodeClickDisabled(button));
    headless.tap(kInside);
    EXPECT_EQ(clicks, 1);
    NodeEx::setDiableNodeClick(button, false);  // nothing to change
    EXPECT_TRUE(gray.isVisible());
}

TEST_F(NodeExTest, NoTintKeepsTheColourEvenOneSetDuringThePress) {
    eng::Node& button = addButton(holder);
    NodeEx::addNodeClick(
        button, [] {}, true);
    touch(TouchPhase::Began, kInside);
    EXPECT_EQ(button.getColor(), kWhite);
    // With the tint on, the release would put the saved colour back over this one. Without it
    // nothing is saved, so the change made during the press stays.
    button.setColor({1, 2, 3});
    touch(TouchPhase::Ended, kInside);
    EXPECT_EQ(button.getColor(), (eng::Color3B{1, 2, 3}));
}

TEST_F(NodeExTest, ClickSoundRunsBeforeTheCallbackUnlessSilenced) {
    for (bool noSound : {false, true}) {
        eng::Node& button = addButton(holder);
        std::vector<std::string> order;
        // The sound hook is registered apart from the click and works whichever comes first; the
        // click's last argument decides whether it runs.
        NodeEx::addNodeClickListener(button, [&] { order.push_back("sound"); });
        NodeEx::addNodeClick(
            button, [&] { order.push_back("click"); }, false, noSound);
        headless.tap(kInside);
        const std::vector<std::string> expected =
            noSound ? std::vector<std::string>{"click"} : std::vector<std::string>{"sound", "click"};
        EXPECT_EQ(order, expected);
        button.removeFromParent();
    }
}

TEST_F(NodeExTest, PressedOpacityShowsOnlyWhenBothOpacitiesAreSet) {
    eng::Node& button = addButton(holder);
    NodeEx::addNodeClick(button, [] {});
    NodeEx::setClickOpacities(button, 255, 100);
    touch(TouchPhase::Began, kInside);
    EXPECT_EQ(button.getOpacity(), 100);
    touch(TouchPhase::Ended, kInside);
    EXPECT_EQ(button.getOpacity(), 255);
    // With the normal opacity unset, the pressed one isn't applied either, so the node stays at
    // 255 throughout the press.
    NodeEx::setClickOpacities(button, std::nullopt, 100);
    touch(TouchPhase::Began, kInside);
    EXPECT_EQ(button.getOpacity(), 255);
    touch(TouchPhase::Ended, kInside);
}

TEST_F(NodeExTest, TouchHookIsOfferedOnlyOnScreenInsideTheCascadeBoxAndReplacesTheEarlierOne) {
    eng::Node& node = addButton(holder);
    auto& child = node.addChild(std::make_unique<eng::Node>());
    child.setContentSize({20, 20});
    child.setPosition({150, 25});  // sticks out on the right: world x 290..310
    int earlier = 0;
    // Would claim the touch and count it if it were still in place, so the 0 below proves that it
    // was replaced and not just added to.
    NodeEx::registerScriptTouchFunc(node, [&](const std::string&, float, float) { return ++earlier > 0; });
    std::vector<std::string> seen;
    NodeEx::registerScriptTouchFunc(node, [&](const std::string& phase, float x, float) {
        seen.push_back(phase + ":" + std::to_string(static_cast<int>(x)));
        return true;
    });
    // x 300 is beyond the node's own right edge at 250, but within the box that takes in its
    // child.
    headless.tap({300, 200});  // the child's part of the box
    headless.tap(kOutside);
    node.setVisible(false);
    headless.tap(kInside);
    node.setVisible(true);
    holder.setVisible(false);
    headless.tap(kInside);
    EXPECT_EQ(earlier, 0);
    // Four taps, one hit: the others fell outside the box, on a hidden node and on a node with a
    // hidden parent.
    EXPECT_EQ(seen, (std::vector<std::string>{"began:300", "ended:300"}));
}

TEST_F(NodeExTest, CascadeBoxCoversDescendantsInWorldAndParentSpace) {
    holder.setPosition({10, 20});
    eng::Node& node = addButton(holder);
    auto& child = node.addChild(std::make_unique<eng::Node>());
    child.setContentSize({20, 20});
    child.setPosition({150, 25});
    NodeEx::CascadeBox box = NodeEx::getCascadeBoundingBox(node);
    // The node's left edge is 10 + 200 - 50 = 160 and its bottom 20 + 200 - 25 = 195. The child's
    // right edge is 10 + 150 + 150 + 10 = 320, so the width is 160. In height the child lies
    // within the node, so that stays 50.
    EXPECT_EQ(box.world, eng::Rect(160, 195, 160, 50));
    ASSERT_TRUE(box.inParent);
    // The same box without the holder's offset of 10 and 20.
    EXPECT_EQ(*box.inParent, eng::Rect(150, 175, 160, 50));
    // The scene has no parent, so there is no space to give this box in; callers have to check
    // before they read it.
    EXPECT_FALSE(NodeEx::getCascadeBoundingBox(scene()).inParent);
}

TEST_F(NodeExTest, TimersRunAsActionsOfTheNode) {
    eng::Node& node = addButton(holder);
    int repeats = 0, once = 0;
    eng::ActionHandle repeat = NodeEx::schedule(
        node, [&] { ++repeats; }, 0.5f);
    NodeEx::performWithDelay(
        node, [&] { ++once; }, 0.3f);
    // At 0.45 s the delay of 0.3 has passed and the first interval of 0.5 hasn't: a repeating
    // timer waits one interval before its first call.
    headless.advance(0.45);
    EXPECT_EQ(repeats, 0);
    EXPECT_EQ(once, 1);
    headless.advance(0.1);
    EXPECT_EQ(repeats, 1);
    // The clock is now at 1.55 s, so the timer has fired at 0.5, 1.0 and 1.5. The delayed call
    // isn't repeated.
    headless.advance(1.0);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(once, 1);
    // The handle ends the timer; without this the next second would bring the calls due at 2.0 and
    // 2.5.
    repeat.stop();
    headless.advance(1.0);
    EXPECT_EQ(repeats, 3);
}

TEST_F(NodeExTest, GreySpritesUseTheApplicationsGreyProgram) {
    eng::Sprite sprite;
    SpriteEx::setGrayState(sprite, true);
    EXPECT_TRUE(sprite.isGray());
    // Greying has to leave the program registered under this name.
    ASSERT_TRUE(eng::DrawServices::of(director()).programs().getProgram(ShaderManager::UI_GRAY));
    SpriteEx::setGrayState(sprite, false);
    // Turning grey off leaves no effect on the sprite at all.
    EXPECT_TRUE(sprite.getEffect().isNone());
}

TEST_F(NodeExTest, AWidgetBoundBeforeItEntersTheTreeStillClicks) {
    // Views bind the buttons of their layout before the layout enters the tree; the button's
    // own listener, added on entering, must not swallow the click.
    auto owned = std::make_unique<eng::Button>();
    owned->setContentSize({100, 50});
    owned->setPosition(kInside);
    int clicks = 0;
    // The click is bound while the button is still outside the tree and owned here; the binding
    // has to survive the move into the holder.
    NodeEx::addNodeClick(
        *owned, [&] { ++clicks; }, false, true);
    holder.addChild(std::move(owned));
    touch(TouchPhase::Began, kInside);
    touch(TouchPhase::Ended, kInside);
    EXPECT_EQ(clicks, 1);
}

// Views bind clicks both before their layout enters the tree and after.
void addBound(eng::Node& parent, std::unique_ptr<eng::Node> node, bool bindFirst, std::function<void()> click) {
    // Taken before the move empties the pointer; the node itself stays at the same address, now
    // owned by the parent.
    eng::Node* target = node.get();
    if (bindFirst) NodeEx::addNodeClick(*target, click, false, true);
    parent.addChild(std::move(node));
    if (!bindFirst) NodeEx::addNodeClick(*target, click, false, true);
}

TEST_F(NodeExTest, AScrollViewWithANodeClickStillScrollsAndClicksOnATap) {
    // A widget adds its own listener on entering the tree, so the two rounds put the click's
    // listener before it and after it. The outcome must not depend on that order.
    for (bool bindFirst : {true, false}) {
        SCOPED_TRACE(bindFirst ? "bound before entering" : "bound after entering");
        eng::Node& layer = scene().addChild(std::make_unique<eng::Node>());
        // The button behind covers the same area as the view, so a touch that the view let through
        // would be counted there.
        int behind = 0, clicks = 0;
        NodeEx::addNodeClick(
            addButton(layer), [&] { ++behind; }, false, true);
        auto owned = std::make_unique<eng::ScrollView>();
        eng::ScrollView& view = *owned;
        view.setAnchorPoint({0.5f, 0.5f});
        view.setPosition(kInside);
        view.setContentSize({100, 50});
        // 400 of content in a window of 50 leaves 350 to scroll. With bounce and inertia off, the
        // offset doesn't move on after the release, so it can be compared directly.
        view.setInnerContainerSize({100, 400});
        view.setBounceEnabled(false);
        view.setInertiaScrollEnabled(false);
        addBound(layer, std::move(owned), bindFirst, [&] { ++clicks; });

        const eng::Vec2 before = view.getContentOffset();
        // The finger goes from y 190 to 220 and stays within the view's 175 to 225. So the click
        // isn't lost by leaving the node, but because the view took the touch over as a drag.
        touch(TouchPhase::Began, {200, 190});
        touch(TouchPhase::Moved, {200, 200});
        touch(TouchPhase::Moved, {200, 220});
        touch(TouchPhase::Ended, {200, 220});
        EXPECT_NE(view.getContentOffset(), before) << "the drag scrolled the view";
        EXPECT_EQ(clicks, 0) << "a drag the view took over is no click";

        const eng::Vec2 scrolled = view.getContentOffset();
        touch(TouchPhase::Began, kInside);
        // A shift of 2 and 3 is too small to count as a drag, so the tap still clicks and the
        // offset stays exactly where it was.
        touch(TouchPhase::Moved, {202, 203});
        touch(TouchPhase::Ended, {202, 203});
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(view.getContentOffset(), scrolled);
        EXPECT_EQ(behind, 0) << "the view still keeps its touches from the node behind it";
        layer.removeFromParent();
        headless.stepFrames(1);
    }
}

TEST_F(NodeExTest, CheckBoxesAndSlidersKeepTheirOwnTouchesBesideANodeClick) {
    for (bool bindFirst : {true, false}) {
        SCOPED_TRACE(bindFirst ? "bound before entering" : "bound after entering");
        int clicks = 0;
        auto box = std::make_unique<eng::CheckBox>();
        eng::CheckBox& check = *box;
        auto bar = std::make_unique<eng::Slider>();
        eng::Slider& slider = *bar;
        // The casts give the list one common element type, which the compiler can't deduce from
        // two different widget classes.
        for (eng::Widget* w : {static_cast<eng::Widget*>(&check), static_cast<eng::Widget*>(&slider)}) {
            w->setAnchorPoint({0.5f, 0.5f});
            w->setContentSize({100, 50});
        }
        check.setPosition(kInside);
        // Placed at y 400, well above the check box, so a tap reaches just one of the two.
        slider.setPosition({200, 400});
        addBound(holder, std::move(box), bindFirst, [&] { ++clicks; });
        addBound(holder, std::move(bar), bindFirst, [&] { ++clicks; });

        headless.tap(kInside);
        EXPECT_TRUE(check.isSelected());
        headless.tap({225, 400});
        // The slider spans x 150 to 250, so a tap at 225 is 75 of 100 along the bar. The widget
        // has to handle the touch itself for this to change.
        EXPECT_EQ(slider.getPercent(), 75);
        // One click from each widget, on top of its own reaction to the tap.
        EXPECT_EQ(clicks, 2);
        check.removeFromParent();
        slider.removeFromParent();
        headless.stepFrames(1);
    }
}

}  // namespace
