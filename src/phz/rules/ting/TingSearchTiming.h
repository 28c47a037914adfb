#pragma once

#include "phz/rules/ting/TingEntry.h"

#include <functional>
#include <vector>

namespace phz {

// Developer benchmark of the put-phase ready-hand search; nothing in the game loads it. It runs
// the search on one fixed hand with the example pattern configuration and logs how long that
// took, then every discard with its ting cards, hu-xi, hu types and scoring patterns.
class TingSearchTiming {
public:
    // Milliseconds from any fixed origin.
    using Clock = std::function<double()>;

    static void run(const Clock& nowMs = steadyMilliseconds);
    static std::vector<MingTangConfig> exampleConfiguration();
    static double steadyMilliseconds();
};

}  // namespace phz
