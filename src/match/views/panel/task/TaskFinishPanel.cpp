/*
 * Presents the rewards of a finished task and flies their icons to the player's seat. onLoad
 * places the groups, fills the reward slots together with hidden copies of the icons, and starts
 * the entry animations. Two timers on the running scene then call fly, which reveals the copies
 * and moves them, and destroy, timed for their landing. The count in shown_ bounds the loops over
 * rewards, and the "fly" names link the copies made in fillRewards to the flight. The caller's
 * callback runs from onDestroy.
 */
#include "match/views/panel/task/TaskFinishPanel.h"

#include <algorithm>

#include "common/views/AnimationUtils.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/EaseAction.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "match/config/MatchEnums.h"
#include "match/model/base/MatchFields.h"
#include "match/views/MatchViewKit.h"
#include "record/Record.h"

namespace match {

namespace {

constexpr std::size_t kMostShown = 3;
constexpr float kPopSeconds = 0.17f;
constexpr float kScaleSeconds = 0.5f;
constexpr float kElasticPeriod = 0.95f;
constexpr float kAniScale = 1.5f;
constexpr float kFrameSpeed = 1.5f;
constexpr float kFlightScale = 0.1f;
// The frame starts this far to the right of and above its final place.
const eng::Vec2 kEntryOffset{150, 50};

PanelOptions options() {
    return MatchViewKit::panelOptions(TaskFinishPanel::LAYOUT, PanelManager::PANEL_TYPE_LV_2, true, true);
}

void playOnce(eng::Node* node, float scale, float speed) {
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(node);
    if (!skeleton) return;
    skeleton->setVisible(true);
    // A scale of 1 leaves the layout's own scale as it is.
    if (scale != 1) skeleton->setScale(scale);
    skeleton->setTimeScale(speed);
    // The engine's skeletons play on one track.
    skeleton->setAnimation(0, TaskFinishPanel::ANIMATION, false);
}

}  // namespace

TaskFinishPanel::TaskFinishPanel(const Json& args)
    : BasePanel("TaskFinishPanel", options()),
      data_(Record::field(args, "tasks")),
      game_(Record::text(args, "game")),
      pos_(MatchViewKit::pointIn(args, "pos")),
      callback_(Record::field(args, "callback")) {}

void TaskFinishPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TaskFinishPanel>(args);
    });
}

// Any count other than 1 or 2 selects the "three" group. Five rewards, for instance, use it with
// the first three filled in.
std::string TaskFinishPanel::groupPrefix(std::size_t rewards) {
    return rewards == 1 ? "one" : rewards == 2 ? "two" : "three";
}

eng::Vec2 TaskFinishPanel::seatFor(const std::string& game, float width, float safeLeft, float height) {
    // The left inset is taken off before the ratio: 2400 by 1080 with an inset of 80 gives 2320 /
    // 1080, about 2.15. A height of 0 counts as not wide and avoids the division.
    const bool kuan = height > 0 && (width - safeLeft) / height > WIDE_SCREEN_RATIO;
    // A game without a seat of its own uses that of "phz". The fallback is evaluated on every
    // call, so "phz" must have a seat for both screen kinds even when the game is known.
    const auto seat = MatchEnums::playerPos(game, kuan).value_or(*MatchEnums::playerPos("phz", kuan));
    return {seat.x, seat.y};
}

void TaskFinishPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    const std::size_t rewards = data_.getAwards(1).size();
    // Keeps the award index in range and within the slots; groupPrefix below gets the uncapped
    // count.
    shown_ = std::min(rewards, kMostShown);
    // Must come before the next steps: fillRewards derives the copies' positions from the slots'
    // places, and playAnimations takes the frame's position as the end of its entry move.
    placeGroups(*root);
    const std::string prefix = groupPrefix(rewards);
    eng::Node* items = MatchViewKit::find(root, "adaptive_top/task_layout/" + prefix + "_item");
    eng::Node* anis = MatchViewKit::find(root, "adaptive_top/" + prefix + "_ani");
    if (items) {
        items->setVisible(true);
        fillRewards(*root, *items);
    }
    if (anis) anis->setVisible(true);
    playAnimations(*root, anis);
    // The flight is timed on the scene; the panel goes when it lands.
    if (eng::Node* scene = eng::Director::getInstance()->getRunningScene()) {
        NodeEx::performWithDelay(
            *scene,
            [ref = getRef()] {
                // The timer belongs to the scene and can fire after the panel is gone; the ref
                // then gives null and nothing is done.
                if (auto* panel = static_cast<TaskFinishPanel*>(ref.get())) panel->fly();
            },
            FLIGHT_AT);
        NodeEx::performWithDelay(
            *scene,
            [ref = getRef()] {
                if (auto* panel = static_cast<TaskFinishPanel*>(ref.get())) panel->destroy();
            },
            FLIGHT_AT + FLIGHT_SECONDS);
    }
}

void TaskFinishPanel::placeGroups(eng::Node& root) {
    const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
    // Turns a position counted from the screen's corner into one counted from its centre: on 1280
    // by 720, (1200, 600) becomes (560 - LEFT_OF_BUTTON, 240).
    if (eng::Node* frame = root.getChildByName("task_finish_layout"))
        frame->setPosition(pos_.x - LEFT_OF_BUTTON - screen.width / 2, pos_.y - screen.height / 2);
    // A negative lift means the game keeps the layout's own positions. The other games get x 0 and
    // their lift as y, for the rewards and all three animation groups alike.
    float lift = -1;
    if (game_ == "vxhzmj") lift = 44;
    if (game_ == "pdk") lift = 20;
    if (lift < 0) return;
    for (const char* name : {"task_layout", "one_ani", "two_ani", "three_ani"})
        if (eng::Node* node = MatchViewKit::find(&root, std::string("adaptive_top/") + name))
            node->setPosition(0, lift);
}

// Makes two icons per award: one in the slot, and a hidden copy directly under the root for the
// flight. The copy cannot live in the slot, because fly hides task_layout with all it contains.
void TaskFinishPanel::fillRewards(eng::Node& root, eng::Node& items) {
    const Json& awards = data_.getAwards(1);
    for (std::size_t i = 0; i < shown_; ++i) {
        const std::string k = std::to_string(i + 1);
        const int itemId = MatchFields::integer(awards[i], "itemId");
        MatchViewKit::setText(&items, "count" + k,
                              "+" + StringUtil::formatNum(static_cast<double>(MatchFields::int64(awards[i], "num"))));
        eng::Node* slot = items.getChildByName("icon" + k);
        // No slot means no copy either; fly skips the missing name.
        if (!slot) continue;
        slot->setContentSize({ICON_SIZE, ICON_SIZE});
        slot->removeAllChildren();
        auto icon = DisplayUtils::getItemIcon(itemId, eng::Size{ICON_SIZE, ICON_SIZE});
        icon->setPosition(ICON_SIZE / 2, ICON_SIZE / 2);
        slot->addChild(std::move(icon), 0, "itemIcon");
        auto copy = DisplayUtils::getItemIcon(itemId, eng::Size{ICON_SIZE, ICON_SIZE});
        // The slot's centre goes through world space into the root's, so the copy appears exactly
        // over the icon it replaces.
        copy->setPosition(root.convertToNodeSpace(slot->convertToWorldSpace({ICON_SIZE / 2, ICON_SIZE / 2})));
        copy->setVisible(false);
        root.addChild(std::move(copy), 10, "fly" + k);
    }
}

void TaskFinishPanel::playAnimations(eng::Node& root, eng::Node* anis) {
    // Stays hidden until playOnce shows it at FRAME_ANI_AT.
    MatchViewKit::show(&root, "task_finish_layout/ani_node", false);
    AnimationUtils::fadeIn(MatchViewKit::find(&root, "adaptive_top/task_layout"), kPopSeconds);
    if (eng::Node* frame = root.getChildByName("task_finish_layout")) {
        // Read before the frame is shifted, as the move must end here. A place of (100, 50) makes
        // the frame start at (250, 100).
        const eng::Vec2 place = frame->getPosition();
        frame->setScale(0);
        frame->setPosition(place.x + kEntryOffset.x, place.y + kEntryOffset.y);
        frame->runAction(
            eng::Sequence::create(std::make_unique<eng::MoveTo>(kPopSeconds, place),
                                  std::make_unique<eng::EaseAction>(std::make_unique<eng::ScaleTo>(kScaleSeconds, 1.f),
                                                                    eng::Ease::ElasticOut, kElasticPeriod)));
    }
    NodeEx::performWithDelay(
        *this,
        [this, anis = anis ? anis->getRef() : eng::NodeRef{}] {
            for (std::size_t k = 1; k <= shown_; ++k)
                if (eng::Node* group = anis.get())
                    playOnce(group->getChildByName("ani" + std::to_string(k)), kAniScale, 1);
        },
        REWARD_ANI_AT);
    NodeEx::performWithDelay(
        *this, [this] { playOnce(MatchViewKit::find(layout(), "task_finish_layout/ani_node"), 1, kFrameSpeed); },
        FRAME_ANI_AT);
}

void TaskFinishPanel::fly() {
    eng::Node* root = layout();
    if (!root) return;
    // Hides the resting icons as the copies over them become visible.
    MatchViewKit::show(root, "adaptive_top/task_layout", false);
    const ScreenMetrics& screen = display();
    const eng::Vec2 seat = seatFor(game_, screen.width, screen.safe_left, screen.height);
    const eng::Size size = eng::Director::getInstance()->getVisibleSize();
    // The seat is an offset from the screen's centre, so half the visible size is added before
    // converting: (-500, -200) on 1280 by 720 is the point (140, 160).
    const eng::Vec2 target = root->convertToNodeSpace({seat.x + size.width / 2, seat.y + size.height / 2});
    for (std::size_t k = 1; k <= shown_; ++k) {
        eng::Node* copy = root->getChildByName("fly" + std::to_string(k));
        if (!copy) continue;
        copy->setVisible(true);
        // Each copy moves and shrinks at the same time and then removes itself. The end scale is a
        // tenth of its current one, so an icon already scaled to 0.5 ends at 0.05.
        copy->runAction(eng::Sequence::create(
            eng::Spawn::create(std::make_unique<eng::MoveTo>(FLIGHT_SECONDS, target),
                               std::make_unique<eng::ScaleTo>(FLIGHT_SECONDS, copy->getScale() * kFlightScale)),
            std::make_unique<eng::RemoveSelf>()));
    }
}

void TaskFinishPanel::onDestroy() {
    // Called here and not at the end of the flight, so the caller also hears of a panel destroyed
    // early.
    MatchViewKit::runCallback(callback_);
}

}  // namespace match
