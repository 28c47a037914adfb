/*
 * Draws one marker in the row of rounds. The constructor takes the label and the icon from the
 * plan and then calls updateAll, which can be called again with new flags without the plan.
 * updateAll ends in placeArrow, which reads isLast_ and the icon's visibility, so both have to be
 * settled before it.
 */
#include "match/views/panel/timer/TimerMatchProgressNode.h"

#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"
#include "match/config/MatchEnums.h"
#include "match/model/timer/TimerRoundConfigData.h"
#include "match/views/MatchViewKit.h"

namespace {

constexpr eng::Color4B kReached{255, 255, 255, 255};
constexpr eng::Color4B kAhead{85, 82, 140, 255};
// Lets placeArrow stop the running bounce by tag before it starts another.
constexpr int kBounceTag = 0xA110;

}  // namespace

TimerMatchProgressNode::TimerMatchProgressNode(const TimerRoundConfigData& plan, int roundIndex, Flags flags)
    : BaseNode("TimerMatchProgressNode", MatchViewKit::layoutPath(LAYOUT)), index_(roundIndex), isLast_(flags.isLast) {
    eng::Node* root = layout();
    // Must be read before updateAll, because placeArrow measures every drop from this position.
    if (eng::Node* arrow = MatchViewKit::find(root, "arrow")) arrowHome_ = arrow->getPosition();
    const TimerRoundConfigItemData* item = plan.getRoundConfigByIndex(roundIndex);
    MatchViewKit::setText(root, "item/lab", roundLabel(plan, roundIndex));
    MatchViewKit::show(root, "item/icon", item && item->getStage() == MatchEnums::roundStage::FINALMATCH);
    updateAll(flags);
}

// A round between the named stages takes its number from the round before it: if round 2 sends on
// 12 players, round 3 reads "12". Round 1 has no predecessor and shows its minimum player count.
// With no previous round to ask, the label is "0".
std::string TimerMatchProgressNode::roundLabel(const TimerRoundConfigData& plan, int roundIndex) {
    const TimerRoundConfigItemData* item = plan.getRoundConfigByIndex(roundIndex);
    if (item && item->getStage() == MatchEnums::roundStage::PREMATCH) return "预赛";
    if (item && item->getStage() == MatchEnums::roundStage::FINALMATCH) return "决赛";
    if (item && roundIndex == 1) return std::to_string(item->getMinPlayerCount());
    const TimerRoundConfigItemData* before = plan.getRoundConfigByIndex(roundIndex - 1);
    return std::to_string(before ? before->getNextRoundPlayerCount() : 0);
}

void TimerMatchProgressNode::updateAll(Flags flags) {
    eng::Node* root = layout();
    isLast_ = flags.isLast;
    MatchViewKit::show(root, "item", !isLast_);
    MatchViewKit::show(root, "item/bg2", flags.isShowbg);
    if (eng::Label* lab = MatchViewKit::label(root, "item/lab")) lab->setTextColor(flags.isShowbg ? kReached : kAhead);
    placeArrow(flags.isShowArrow);
}

void TimerMatchProgressNode::placeArrow(bool shown) {
    eng::Node* arrow = MatchViewKit::find(layout(), "arrow");
    if (!arrow) return;
    arrow->stopActionByTag(kBounceTag);
    arrow->setVisible(shown);
    if (!shown) return;
    // A stopped bounce can leave the arrow up to 10 too high, and an earlier drop is still in its
    // position. Without this reset a second update of a trailing marker would put it 142 down
    // instead of 71.
    arrow->setPosition(arrowHome_);
    const eng::Node* icon = MatchViewKit::find(layout(), "item/icon");
    if (isLast_) {
        arrow->setPositionY(arrow->getPositionY() - TRAILING_DROP);
    } else if (!icon || !icon->isVisible()) {
        arrow->setPositionY(arrow->getPositionY() - NO_ICON_DROP);
    }
    // One cycle lasts 0.9 seconds: 0.5 at rest, 0.2 up and 0.2 down. The two moves cancel out, so
    // the arrow does not drift as it repeats.
    auto bounce = std::make_unique<eng::RepeatForever>(eng::Sequence::create(
        std::make_unique<eng::DelayTime>(0.5f), std::make_unique<eng::MoveBy>(0.2f, eng::Vec2{0, 10}),
        std::make_unique<eng::MoveBy>(0.2f, eng::Vec2{0, -10})));
    bounce->setTag(kBounceTag);
    arrow->runAction(std::move(bounce));
}
