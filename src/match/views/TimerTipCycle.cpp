/*
 * Animates a label's trailing full stops with a tagged, endlessly repeated delay and callback that
 * runs on the owner node.
 */
#include "match/views/TimerTipCycle.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"

namespace {

constexpr int kTipTag = 0x71C;

}  // namespace

std::string TimerTipCycle::withStops(const std::string& base, int stops) {
    return base + std::string(static_cast<std::size_t>(stops), '.');
}

void TimerTipCycle::run(eng::Node& owner, eng::Label* label, const std::string& base, std::optional<int> now,
                        int next) {
    if (!label) return;
    // The fixed tag finds the earlier cycle; without this stop two cycles would write to the label
    // in turn.
    owner.stopActionByTag(kTipTag);
    if (now) label->setString(withStops(base, *now));
    auto stops = std::make_shared<int>(next);
    // The count is shared so that it lasts from one call to the next: from 3 it shows 3, 4, 1. The
    // label is reached by reference, as it may go before the owner does.
    auto step = [ref = label->getRef(), base, stops] {
        auto* shown = dynamic_cast<eng::Label*>(ref.get());
        if (!shown) return;
        shown->setString(withStops(base, *stops));
        *stops = *stops % 4 + 1;
    };
    auto cycle = std::make_unique<eng::RepeatForever>(
        eng::Sequence::create(std::make_unique<eng::DelayTime>(INTERVAL), std::make_unique<eng::CallFunc>(step)));
    cycle->setTag(kTipTag);
    owner.runAction(std::move(cycle));
}
