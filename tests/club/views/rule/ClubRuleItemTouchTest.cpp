// The rule widgets under a finger: the demo template's list on screen, every kind of widget
// driven by touches on its buttons, boxes and steppers, taps outside the list's visible area
// and drags refused, and the pop-up grid picked from and closed.
#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "club/config/ClubEventConfig.h"
#include "club/views/ClubIconLabel.h"
#include "club/views/rule/ClubPopRadioGroupPanel.h"
#include "club/views/rule/ClubRuleItemCascadeRadioGroup.h"
#include "club/views/rule/ClubRuleItemCheckBox.h"
#include "club/views/rule/ClubRuleItemCheckBoxGroup.h"
#include "club/views/rule/ClubRuleItemConsumption.h"
#include "club/views/rule/ClubRuleItemInputNumber.h"
#include "club/views/rule/ClubRuleItemList.h"
#include "club/views/rule/ClubRuleItemPopRadioGroup.h"
#include "club/views/rule/ClubRuleItemRadioGroup.h"
#include "club/views/rule/UIRadioButton.h"
#include "club/views/rule/UIRadioButtonGroup.h"
#include "common/model/ClubRuleTemplateConvert.h"
#include "common/views/common/ToastNode.h"
#include "config/AppConfig.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseNode.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/draw/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/ToastTexts.h"
#include "support/engine/HeadlessDirector.h"
#include "support/engine/ScreenPictures.h"

namespace {

using eng::test::HeadlessDirector;

// Converts the demo club's first template to the client form, so the touches below work on a full
// list and not on single widgets.
Json demoClient() {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/res/peer/club.json");
    const Json scenario = Json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    Json server = scenario["club"]["templates"][0];
    return ClubRuleTemplateConvert::s2cTemplate("t-phz", server);
}

// Touches pass through the director to the list in the scene, so position, clipping and scrolling
// count here as they do for a player.
class ClubRuleItemTouchTest : public ::testing::Test {
protected:
    // The order is needed: the scene manager must have its scene before its layer is asked for,
    // and the texture map is added before the widgets that draw from it are built.
    ClubRuleItemTouchTest() {
        AppConfig::applyDesignResolution(headless.director());
        SceneManager::getInstance().init(&headless.scene());
        ResManager::getInstance().addResMap("club.TextureMap");
        // Keeps the data of the changes raised, in order, so a test can count them and look at the
        // last one.
        EventUtils::registeEventListener(kTag, clubEventConfig::RULE_ITEM_CHANGED,
                                         [this](Json& e) { changes.push_back(e.value("data", Json())); });
        auto made = std::make_unique<ClubRuleItemList>(demoClient(), eng::Size(1018, 530));
        // On the scene layer, under the dialogs, as the set-rules panel holds it.
        made->setPosition(-517, -275);
        // The layer takes ownership and the fixture keeps a borrowed pointer, valid while the node
        // stays in the scene.
        list = &SceneManager::getInstance().getSceneLayer()->addChild(std::move(made));
        headless.advance(0.1);
    }
    ~ClubRuleItemTouchTest() override {
        // The listener captures this fixture and the event registry outlives it, so it must go
        // before the members do.
        EventUtils::removeAllListeners(kTag);
        // The panel manager is shared by the tests, and a grid left open by one that stopped early
        // would still be found by grid() in the next.
        PanelManager::getInstance().closeAllPanel();
    }
    template <class W>
    W& widget(const std::string& field) {
        // The field must exist in the demo template with a widget of type W.
        auto* w = dynamic_cast<W*>(list->findByField(field));
        EXPECT_NE(w, nullptr) << field;
        return *w;
    }
    // This group is found by its title. The loop needs the demo template to keep that title.
    ClubRuleItemCheckBoxGroup& piao() {
        for (ClubRuleItemBase* w : list->ruleItems())
            if (w->ruleItem()["title"] == "飘分") return *dynamic_cast<ClubRuleItemCheckBoxGroup*>(w);
        ADD_FAILURE() << "no 飘分 item";
        return *dynamic_cast<ClubRuleItemCheckBoxGroup*>(list->ruleItems().front());
    }
    // A tap, then time past the recogniser's 0.1 s guard against a double tap.
    void tap(const eng::Node& node) {
        headless.tap(HeadlessDirector::centreOf(node));
        headless.advance(0.15);
    }
    // Goes down on the node's centre, moves by dy in one step and lifts there. A positive dy is
    // upwards.
    void drag(const eng::Node& node, float dy) {
        const eng::Vec2 at = HeadlessDirector::centreOf(node);
        eng::Director& d = headless.director();
        d.dispatchTouch(eng::TouchPhase::Began, 0, at);
        d.dispatchTouch(eng::TouchPhase::Moved, 0, {at.x, at.y + dy});
        d.dispatchTouch(eng::TouchPhase::Ended, 0, {at.x, at.y + dy});
        headless.advance(0.15);
    }
    // The grid may be open more than once, so it is filed under an index of its own.
    ClubPopRadioGroupPanel* grid() {
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            auto* found = dynamic_cast<ClubPopRadioGroupPanel*>(panels.getPanel(index));
            // A panel that is closing is passed over, so grid() turns null as soon as the closing
            // begins, and a second opening cannot be mistaken for the first.
            if (found && !found->isClosing()) return found;
        }
        return nullptr;
    }
    // Null while there is no panel or its layout is not loaded.
    static eng::Node* gridNode(ClubPopRadioGroupPanel* panel, const std::string& path) {
        return panel && panel->layout() ? panel->layout()->getChildByPath(path) : nullptr;
    }

    static std::vector<std::string> toastsUnder(eng::Node& node) { return test_support::toastTextsUnder(node); }

    static constexpr const char* kTag = "ClubRuleItemTouchTest";
    // The build's resource folders: the widgets' pictures and layouts are the real ones.
    HeadlessDirector headless;
    ClubRuleItemList* list = nullptr;
    std::vector<Json> changes;
};

// The repeated tap on the second button is the case of interest: the value stays 16, yet the
// change is raised again.
TEST_F(ClubRuleItemTouchTest, ARadioButtonTapSelectsItsChoiceAndRaisesTheChangeEveryTime) {
    auto& rounds = widget<ClubRuleItemRadioGroup>("totalRound");
    const std::vector<UIRadioButton*>& buttons = rounds.group().buttons();
    ASSERT_EQ(buttons.size(), 2u);
    struct Row {
        int button;  // from 0
        Json value;
    };
    // Values are 16 for the second button and 8 for the first. Ending on the first puts the rounds
    // back to 8 for the checks after the loop.
    for (const Row& row : {Row{1, 16}, Row{1, 16}, Row{0, 8}}) {
        const std::size_t before = changes.size();
        tap(*buttons[static_cast<std::size_t>(row.button)]);
        ASSERT_EQ(changes.size(), before + 1) << "also a tap on the selected button";
        // The event counts from 1 and the button list from 0, so button 1 is reported as 2.
        EXPECT_EQ(changes.back()["selectedIdx"], row.button + 1);
        EXPECT_EQ(rounds.getValue(false), row.value);
        EXPECT_TRUE(buttons[static_cast<std::size_t>(row.button)]->isSelected());
        // With two buttons, 1 - button is the other one.
        EXPECT_FALSE(buttons[static_cast<std::size_t>(1 - row.button)]->isSelected());
    }
    EXPECT_EQ(list->getUserRuleConfigToServer()["totalRound"], 8);

    // A finger that moves is scrolling the list, not choosing.
    drag(*buttons[1], 20);
    EXPECT_EQ(rounds.getValue(false), 8);
}

// The same box is tapped twice, before and after scrolling, so its place on screen is the one
// thing that differs.
TEST_F(ClubRuleItemTouchTest, WidgetsOutsideTheVisibleAreaTakeNoTaps) {
    ClubRuleItemCheckBoxGroup& boxes = piao();
    ASSERT_FALSE(boxes.boxes().empty());
    ClubRuleItemCheckBox& box = *boxes.boxes().front();
    eng::ScrollView& view = list->scrollView();
    // The view's lower edge in world coordinates, the same space as the box's centre. Adding the
    // view's height gives the upper edge.
    const float bottom = view.convertToWorldSpace({0, 0}).y;
    const float top = bottom + view.getContentSize().height;
    const float at = HeadlessDirector::centreOf(box).y;
    // Without this check the test would say nothing if the template grew shorter and the box were
    // visible from the start.
    ASSERT_TRUE(at < bottom || at > top) << "the box starts outside the visible area";
    tap(box);
    EXPECT_FALSE(box.isSelected());
    list->scrollView().jumpToBottom();
    // Time has to pass after the jump so that the positions used by the next tap are the scrolled
    // ones.
    headless.advance(0.1);
    tap(box);
    EXPECT_TRUE(box.isSelected()) << "scrolled into view it takes the tap";
}

TEST_F(ClubRuleItemTouchTest, ACheckBoxTapFlipsItsStateWithoutRaisingAChange) {
    // The group lies below the visible area at first, where it takes no taps.
    list->scrollView().jumpToBottom();
    headless.advance(0.1);
    ClubRuleItemCheckBoxGroup& boxes = piao();
    ClubRuleItemCheckBox& box = *boxes.boxes().front();
    const std::size_t before = changes.size();
    // An odd number of taps leaves the box checked, which the server form after the loop depends
    // on.
    for (bool expected : {true, false, true}) {
        tap(box);
        EXPECT_EQ(box.isSelected(), expected);
        EXPECT_EQ(boxes.isChecked(0, 0), expected);
    }
    // Unlike the radio buttons, a box tells the list nothing; its state is read when the form is
    // collected.
    EXPECT_EQ(changes.size(), before);
    EXPECT_EQ(list->getUserRuleConfigToServer()["ziPai"]["piao"], (Json{{"score", 2}}));
}

TEST_F(ClubRuleItemTouchTest, ABoxWithTipsShowsThemOnATapOfItsHelpMark) {
    list->scrollView().jumpToBottom();
    headless.advance(0.1);
    auto& rules = widget<ClubRuleItemCheckBoxGroup>("ziPai.rules");
    ClubRuleItemCheckBox* owner = nullptr;
    eng::Node* help = nullptr;
    // The loop runs through all boxes even after a match, so a second one with tips would fail the
    // check inside it.
    for (ClubRuleItemCheckBox* box : rules.boxes()) {
        if (eng::Node* icon = box->getChildByName("tips")) {
            EXPECT_EQ(help, nullptr) << "only 自摸翻倍 has tips";
            owner = box;
            help = icon;
        }
    }
    ASSERT_NE(help, nullptr);
    // Taken before the first tap and compared twice: the help mark must leave it equal and the
    // caption must change it.
    const Json before = rules.getValue(true);
    tap(*help);
    EXPECT_EQ(toastsUnder(headless.scene()), (std::vector<std::string>{"自摸时胡息翻倍"}));
    EXPECT_EQ(rules.getValue(true), before) << "the help mark flips no box, though it widens it";
    // Aimed at the caption and not at the centre of the box, because the help mark is part of the
    // box's width.
    tap(*owner->getChildByName("caption"));
    EXPECT_NE(rules.getValue(true), before) << "the box itself still flips";
}

TEST_F(ClubRuleItemTouchTest, SteppersMoveByOneWithinTheirRangeAndRaiseTheChangeAtABound) {
    auto& extra = widget<ClubRuleItemConsumption>("extraCostAmount");
    eng::Node* stepper = extra.getChildByName("stepper");
    ASSERT_NE(stepper, nullptr);
    // The buttons are inside the stepper's loaded layout, not direct children of the stepper.
    eng::Node* root = dynamic_cast<BaseNode*>(stepper)->layout();
    eng::Node* add = root->getChildByName("btnAdd");
    eng::Node* minus = root->getChildByName("btnMinus");
    // The cost with an extra of 0. The expected totals below are built on it, so the test does not
    // depend on the template's prices.
    const std::optional<int64_t> base = extra.shownCount();
    ASSERT_TRUE(base.has_value());
    struct Row {
        eng::Node* button;
        int64_t value;
    };
    // The range is 0 to 5: minus at 0 and plus at 5 keep the value and still tell the list.
    const Row rows[] = {{minus, 0}, {add, 1}, {add, 2}, {add, 3}, {add, 4}, {add, 5}, {add, 5}, {minus, 4}};
    // Minus at 0 keeps 0, five taps on plus reach 5, a sixth keeps 5, and the last minus gives 4,
    // the amount the server form must hold at the end.
    for (const Row& row : rows) {
        const std::size_t before = changes.size();
        tap(*row.button);
        EXPECT_EQ(extra.getValue(false), row.value);
        EXPECT_EQ(extra.shownCount(), *base + row.value) << "the cost label follows";
        EXPECT_EQ(extra.costLabel().label().getString(), "*" + std::to_string(*base + row.value));
        // One change per tap, including the two at the bounds where the value does not move.
        EXPECT_EQ(changes.size(), before + 1);
    }
    EXPECT_NE(extra.costLabel().icon(), nullptr) << "the cost's item shows beside it";
    EXPECT_EQ(list->getUserRuleConfigToServer()["extraCostAmount"], 4);
}

TEST_F(ClubRuleItemTouchTest, TheCascadeRemembersTheSecondChoiceUnderEachEntry) {
    auto& qiHu = widget<ClubRuleItemCascadeRadioGroup>("ziPai.qiHu");
    // The item is in the middle of the list, so the view is scrolled half way before it can be
    // tapped.
    list->scrollView().jumpToPercentVertical(50);
    headless.advance(0.1);
    UIRadioButtonGroup& first = qiHu.firstGroup();
    ASSERT_EQ(first.buttons().size(), 2u);
    EXPECT_EQ(qiHu.secondGroup(), nullptr) << "10胡起 has no second line";
    tap(*first.buttons()[1]);
    // The second group is asked for again after a switch and not kept, because it exists only
    // under an entry with a second line.
    ASSERT_NE(qiHu.secondGroup(), nullptr);
    EXPECT_EQ(qiHu.getValue(false), 153) << "the entry's default the first time";
    tap(*qiHu.secondGroup()->buttons()[0]);
    EXPECT_EQ(qiHu.getValue(false), 151);
    // Leaves the entry and returns to it. The 151 found afterwards, and not the default 153, shows
    // that the pick was kept.
    tap(*first.buttons()[0]);
    EXPECT_EQ(qiHu.getValue(false), 10);
    tap(*first.buttons()[1]);
    EXPECT_EQ(qiHu.getValue(false), 151) << "remembered under its entry";
    EXPECT_TRUE(qiHu.secondGroup()->buttons()[0]->isSelected());
}

TEST_F(ClubRuleItemTouchTest, ThePopUpGridPicksOrClosesWithoutAPick) {
    // The default is the second choice, with the value 30, so a pick of the first one is a real
    // change.
    auto& pay = widget<ClubRuleItemPopRadioGroup>("paymentType");
    EXPECT_EQ(pay.captionText(), "房主支付") << "the item's default";
    tap(*pay.popButton());
    // The panel can be found before its buttons are there, so the wait covers both. The half
    // second after it lets the opening finish before a tap or a picture.
    ASSERT_TRUE(headless.pumpUntil([this] { return grid() && grid()->group(); }));
    headless.advance(0.5);
    ASSERT_NE(grid()->group(), nullptr);
    ASSERT_EQ(grid()->group()->buttons().size(), 2u);
    EXPECT_TRUE(grid()->group()->buttons()[1]->isSelected()) << "the current value";
    shootScreen(headless.director(), std::filesystem::path("test-artifacts") / "club", "rule_item_pop_grid");
    // Cancelling must keep 30.
    tap(*gridNode(grid(), "bg/btnCancel"));
    ASSERT_TRUE(headless.pumpUntil([this] { return grid() == nullptr; }));
    EXPECT_EQ(pay.getValue(false), 30) << "closed without a pick";

    // Counted after the cancelled opening, so the one change expected below belongs to the pick
    // alone.
    const std::size_t before = changes.size();
    tap(*pay.popButton());
    ASSERT_TRUE(headless.pumpUntil([this] { return grid() && grid()->group(); }));
    headless.advance(0.5);
    tap(*grid()->group()->buttons()[0]);
    // A pick closes the grid by itself, without a tap on another button.
    ASSERT_TRUE(headless.pumpUntil([this] { return grid() == nullptr; }));
    EXPECT_EQ(pay.getValue(false), 10);
    EXPECT_EQ(pay.captionText(), "AA支付");
    EXPECT_EQ(changes.size(), before + 1);
    EXPECT_EQ(list->getUserRuleConfigToServer()["paymentType"], 10);
}

// The group is tested without a list or a scene. Its values are a number, an object and a string,
// so choices must be matched as whole JSON values.
TEST(UIRadioButtonGroupTest, SelectionRules) {
    HeadlessDirector headless;
    UIRadioButtonGroup group;
    for (const Json& value : {Json(1), Json({{"a", 1}}), Json("x")}) {
        group.addRadioButton(std::make_unique<UIRadioButton>(Json{{"title", value.dump()}, {"value", value}}, nullptr));
    }
    EXPECT_EQ(group.selectedButton(), group.buttons()[0]) << "the first shows selected";
    EXPECT_TRUE(group.buttons()[0]->isSelected());
    // The first button looks selected although no position has been set yet. A caller can thus
    // tell an untouched group from one where 1 was chosen.
    EXPECT_FALSE(group.selectedIdx().has_value()) << "without a selected position";
    struct Row {
        Json value;
        std::optional<int> position;
        int selected;  // from 1
    };
    // Positions count from 1. The value 7 belongs to no button, so the call returns nothing and
    // the third button, chosen just before, stays selected.
    const Row rows[] = {{Json({{"a", 1}}), 2, 2}, {Json("x"), 3, 3}, {Json(7), std::nullopt, 3}};
    for (const Row& row : rows) {
        EXPECT_EQ(group.selectValue(row.value), row.position) << row.value.dump();
        EXPECT_EQ(group.selectedIdx(), row.selected) << row.value.dump();
        EXPECT_TRUE(group.buttons()[static_cast<std::size_t>(row.selected - 1)]->isSelected());
    }
    // Valid positions are 1 to 3. One below, one above and a negative one are ignored and leave
    // the selection at 3.
    for (int outside : {0, 4, -1}) {
        group.selectIndex(outside);
        EXPECT_EQ(group.selectedIdx(), 3) << outside;
    }
    group.selectIndex(1);
    EXPECT_EQ(group.selectedIdx(), 1);
    // After these moves exactly one button may be selected, so choosing a button must also release
    // the former one.
    EXPECT_EQ(std::count_if(group.buttons().begin(), group.buttons().end(),
                            [](const UIRadioButton* b) { return b->isSelected(); }),
              1);
}

}  // namespace
