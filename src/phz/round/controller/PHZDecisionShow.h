#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/ActionHandle.h"
#include "phz/rules/model/Decision.h"

namespace phz {

class PHZDecisionActions;
class PHZGameData;

// The staggered showing of made decisions: each decision of a batch is shown a step after the one
// before it, a batch waits for the one still being shown, and steps that must follow the shown
// decisions (the own hand and offers of a push) wait for the last of them. A section of the round
// controller, which owns it. Main thread only.
class PHZDecisionShow {
public:
    PHZDecisionShow(PHZGameData& game, PHZDecisionActions& actions) : game_(game), actions_(actions) {}
    ~PHZDecisionShow();
    PHZDecisionShow(const PHZDecisionShow&) = delete;
    PHZDecisionShow& operator=(const PHZDecisionShow&) = delete;

    void processShowDecisions(const std::vector<Decision>& decisions);
    // Runs `step` `gap` seconds after the last made decision received so far has been shown, or
    // at once when none waits to be shown.
    void afterShown(float gap, std::function<void()> step);
    // Stops every step still waiting, shown decisions and what follows them alike.
    void cancelShowDecisions();

    std::size_t pendingShowSteps() const { return schShowDecision_.size(); }
    // Made decisions wait to be shown, or what follows them (the own hand and offers) to run.
    bool isShowing() const { return !schShowDecision_.empty() || !afterShown_.empty(); }
    // Made decisions still waiting for their turn on the screen.
    bool hasDecisionsToShow() const { return !schShowDecision_.empty(); }

private:
    void scheduleShowStep(const Decision& decision, bool isLast, float delay);
    static float showDelayAdjust(int type);
    static double engineTime();

    PHZGameData& game_;
    PHZDecisionActions& actions_;
    // Pending show steps by a running number, so that a step can drop its own handle.
    std::map<uint64_t, eng::ActionHandle> schShowDecision_;
    uint64_t nextShowStep_ = 0;
    double lastShowAt_ = 0;  // engine time of the latest scheduled show step
    // Steps that wait for the made decisions to be shown (the own hand and offers of a push).
    std::map<uint64_t, eng::ActionHandle> afterShown_;
};

}  // namespace phz
