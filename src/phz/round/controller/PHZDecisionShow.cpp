/*
 * Turns a batch of decisions into scheduler steps on one timeline, each handing its decision to
 * actions_ when its delay is over. lastShowAt_ marks where that timeline ends, so the next batch
 * and the afterShown steps are placed behind it. A step removes its own handle before it acts, so
 * the two maps hold what is still to run. The events for the first player, markHuComing and
 * closeNotHu come while the batch is being scheduled, not inside its steps.
 */
#include "phz/round/controller/PHZDecisionShow.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/Global.h"
#include "core/util/ScheduleUtils.h"
#include "engine/core/Director.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZDecisionActions.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/controller/RoundKit.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;
namespace E = eventIdx;
constexpr float kShowStepGap = 0.5f;
constexpr float kTingCheckAfterLast = 0.1f;
constexpr std::size_t kShowStepLimit = 200;

}  // namespace

// Destroyed with the round controller: no step may show a decision after it.
PHZDecisionShow::~PHZDecisionShow() {
    cancelShowDecisions();
}

void PHZDecisionShow::afterShown(float gap, std::function<void()> step) {
    if (schShowDecision_.empty()) return step();
    // What is left until the last show step, plus the gap: with lastShowAt_ at 12.0, the clock at
    // 11.4 and a gap of 0.2 it is 0.8 s. A step that is overdue counts as 0 left.
    const float delay = static_cast<float>(std::max(0.0, lastShowAt_ - engineTime())) + gap;
    const uint64_t key = ++nextShowStep_;
    std::optional<eng::ActionHandle> handle = ScheduleUtils::getInstance().performWithDelay(
        [this, key, step = std::move(step)] {
            // Dropped first, so that `step` no longer counts itself when it asks isShowing().
            afterShown_.erase(key);
            step();
        },
        delay);
    if (handle) afterShown_.emplace(key, std::move(*handle));
}

float PHZDecisionShow::showDelayAdjust(int type) {
    switch (type) {
        case D::CHONGZHAO:
            return -0.24f;
        case D::LCARDSTODES:
            return -0.21f;
        case D::HUDIRECT:
        case D::ADDSCORE:
            return -0.5f;
        default:
            return 0.f;
    }
}

double PHZDecisionShow::engineTime() {
    const eng::Director* director = eng::Director::getInstance();
    return director ? director->getTotalTime() : 0.0;
}

void PHZDecisionShow::processShowDecisions(const std::vector<Decision>& decisions) {
    // A batch that arrives while an earlier one is still being shown waits its turn: steps of
    // two batches taken together would put cards on the desk out of order, or upgrade a group
    // before it is there.
    const double now = engineTime();
    if (schShowDecision_.empty()) lastShowAt_ = 0;
    // With the last step due at 10.5 and the clock at 10.2, the new batch starts 0.8 s from now.
    float t = schShowDecision_.empty() ? 0.f : static_cast<float>(std::max(0.0, lastShowAt_ + kShowStepGap - now));
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        const Decision& decision = decisions[i];
        const bool isLast = i + 1 == decisions.size();
        if (i == 0) {
            const Json who = RoundKit::playerRef(game_.getPlayerByGUid(decision.guid));
            RoundKit::raise(E::EVENT_ACTIONCOME, {{"player", who}});
            RoundKit::raise(E::EVENT_UPDATE_HANDCARDBOX, who);
        }
        if (decision.type == D::HU) actions_.markHuComing();
        // The adjustment moves the later decisions too: a CHONGZHAO second in a fresh batch shows
        // at 0.5 - 0.24 = 0.26 s and an unadjusted third at 0.76 s. The floor of 0 catches a
        // HUDIRECT that comes first, at -0.5.
        t = std::max(t + showDelayAdjust(decision.type), 0.f);
        scheduleShowStep(decision, isLast, t);
        lastShowAt_ = std::max(lastShowAt_, now + t);
        if (isLast && decision.type != D::HU && decision.type != D::HUDIRECT) {
            // The handle is not kept, so cancelShowDecisions does not stop this check; it captures
            // nothing and looks the controller up when it runs.
            ScheduleUtils::getInstance().performWithDelay(
                [] {
                    printLog(RoundKit::TAG, "check ting in change. >>");
                    if (PHZTingController* ting = RoundKit::ting()) ting->checkTing(false);
                },
                t + kTingCheckAfterLast);
        }
        if (schShowDecision_.size() > kShowStepLimit)
            printLog(RoundKit::TAG, "_schShowDecision larger than limit, please check it.");
        t += kShowStepGap;
        if (decision.type != D::PUTCARD) {
            if (PHZTingController* ting = RoundKit::ting()) ting->closeNotHu();
        }
    }
}

void PHZDecisionShow::scheduleShowStep(const Decision& decision, bool isLast, float delay) {
    const uint64_t step = ++nextShowStep_;
    // Shared, so that the scheduler's copies of the step do not copy the decision's record.
    auto shown = std::make_shared<const Decision>(decision);
    std::optional<eng::ActionHandle> handle = ScheduleUtils::getInstance().performWithDelay(
        [this, shown, isLast, step] {
            // Out of the map before the action runs, so a batch started from within the last step
            // finds nothing pending and begins at 0.
            schShowDecision_.erase(step);
            actions_.onDoAction(*shown, isLast);
        },
        delay);
    if (handle) schShowDecision_.emplace(step, std::move(*handle));
}

void PHZDecisionShow::cancelShowDecisions() {
    printLog(RoundKit::TAG, "abort all runing show decisions action[%zu].", schShowDecision_.size());
    for (auto& [step, handle] : schShowDecision_) handle.stop();
    // lastShowAt_ may keep its value: with no step pending, afterShown ignores it and the next
    // batch sets it to 0.
    schShowDecision_.clear();
    for (auto& [step, handle] : afterShown_) handle.stop();
    afterShown_.clear();
}

}  // namespace phz
