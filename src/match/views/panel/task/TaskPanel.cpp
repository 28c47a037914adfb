/*
 * Shows one task's rewards in a popup under the task button. The constructor unpacks the
 * arguments, and onLoad puts both reward groups in place, shows the one for the task's level,
 * fills it and starts its entry. The entry also sets the timer that later shrinks the group and
 * destroys the panel, and onDestroy then runs the caller's callback.
 */
#include "match/views/panel/task/TaskPanel.h"

#include <string>

#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/EaseAction.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Sprite.h"
#include "match/model/base/MatchFields.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

namespace match {

namespace {

constexpr float kDropSeconds = 0.17f;
constexpr float kDropHeight = 70;
constexpr float kScaleSeconds = 0.5f;
constexpr float kElasticPeriod = 0.95f;

PanelOptions options() {
    PanelOptions o = MatchViewKit::panelOptions(TaskPanel::LAYOUT, PanelManager::PANEL_TYPE_LV_2, true, false);
    o.shadowClose = true;
    return o;
}

// Serves both ends of the popup: 1 for the entry, 0 for the exit. It builds a new action each time
// because the sequence takes ownership of the one it gets.
std::unique_ptr<eng::EaseAction> elasticScale(float to) {
    return std::make_unique<eng::EaseAction>(std::make_unique<eng::ScaleTo>(kScaleSeconds, to), eng::Ease::ElasticOut,
                                             kElasticPeriod);
}

// One reward into its holder and label.
void fillAward(eng::Node& group, int k, const Json& award) {
    // k counts from 1 as the layout's names do: the second reward fills "icon2" and "num2".
    const std::string n = std::to_string(k);
    if (eng::Node* holder = MatchViewKit::find(&group, "icon" + n)) {
        // Emptying the holder first means a repeated fill replaces the icon instead of stacking
        // another on top.
        holder->removeAllChildren();
        auto icon = DisplayUtils::getItemIcon(MatchFields::integer(award, "itemId"),
                                              eng::Size{TaskPanel::ICON_SIZE, TaskPanel::ICON_SIZE});
        icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(std::move(icon), 0, "itemIcon");
    }
    // The amount is set even when the icon's holder is missing.
    MatchViewKit::setText(&group, "num" + n,
                          StringUtil::formatNum(static_cast<double>(MatchFields::int64(award, "num"))));
}

}  // namespace

// Without an index in the arguments the first task, 1, is shown.
TaskPanel::TaskPanel(const Json& args)
    : BasePanel("TaskPanel", options()),
      data_(Record::field(args, "tasks")),
      index_(Record::integer(args, "index", 1)),
      pos_(MatchViewKit::pointIn(args, "pos")),
      callback_(Record::field(args, "callback")) {}

void TaskPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> { return std::make_unique<TaskPanel>(args); });
}

const char* TaskPanel::groupFor(int level) {
    return level > 0 ? "task_layout" : "welfare_task_layout";
}

void TaskPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
    // pos_ counts from the screen's corner but the groups are placed from its centre, so half the
    // screen comes off. On a 1280 x 720 screen a button at (1000, 600) gives (360, 220), with the
    // 20 below the button included.
    const eng::Vec2 place{pos_.x - screen.width / 2, pos_.y - BELOW_BUTTON - screen.height / 2};
    const char* shown = groupFor(data_.getTaskLevel(index_));
    for (const char* name : {"task_layout", "welfare_task_layout"}) {
        eng::Node* group = root->getChildByName(name);
        if (!group) continue;
        group->setPosition(place);
        // One side is made a std::string so that the characters are compared, not the two
        // pointers.
        group->setVisible(name == std::string(shown));
    }
    eng::Node* group = root->getChildByName(shown);
    if (!group) return;
    fillAwards(*group);
    playEntry(*group);
}

void TaskPanel::fillAwards(eng::Node& group) {
    const Json& awards = data_.getAwards(index_);
    // No rewards hide both holders; three rewards use the pair and leave out the third.
    MatchViewKit::show(&group, "one_award", awards.size() == 1);
    MatchViewKit::show(&group, "two_awards", awards.size() >= 2);
    if (awards.empty()) return;
    eng::Node* target = MatchViewKit::find(&group, awards.size() == 1 ? "one_award" : "two_awards");
    if (!target) return;
    for (std::size_t k = 0; k < awards.size() && k < 2; ++k) fillAward(*target, static_cast<int>(k) + 1, awards[k]);
}

// Takes the group's current position as its resting place, so onLoad has to place the group first.
// The drop and the scaling run one after the other, 0.17 + 0.5 = 0.67 s in all.
void TaskPanel::playEntry(eng::Node& group) {
    const eng::Vec2 place = group.getPosition();
    group.setScale(0);
    group.setPosition(place.x, place.y + kDropHeight);
    group.runAction(eng::Sequence::create(std::make_unique<eng::MoveTo>(kDropSeconds, place), elasticScale(1)));
    // The timer hangs on the panel, and the group may be gone when it fires. Then the panel is
    // destroyed at once; otherwise it goes after the 0.5 s shrink, about 5.5 s after loading.
    NodeEx::performWithDelay(
        *this,
        [this, ref = group.getRef()] {
            eng::Node* shown = ref.get();
            if (!shown) {
                destroy();
                return;
            }
            shown->runAction(
                eng::Sequence::create(elasticScale(0), std::make_unique<eng::CallFunc>([this] { destroy(); })));
        },
        SHOW_SECONDS);
}

void TaskPanel::onDestroy() {
    // The request's callback belongs to the popup it opened.
    MatchViewKit::runCallback(callback_);
}

}  // namespace match
