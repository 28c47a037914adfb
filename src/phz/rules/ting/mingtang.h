#pragma once

#include "phz/rules/ting/TingEntry.h"

#include <optional>
#include <vector>

namespace phz {

// Evaluates the scoring patterns of the winning hands found by the ready-hand search. Which
// patterns a room plays, with their names and scores, comes from the room configuration; the
// client only evaluates them to show what each ting card is worth.
class mingtang {
public:
    // Sets the mingTangs of every winning hand to the patterns found, in the configuration's order.
    static void checkMingtang(std::vector<TingHand>& entries, const std::vector<MingTangConfig>& configuration);
    // One configuration item against one winning hand; nothing when the pattern is not found or
    // its type has no evaluator.
    static std::optional<MingTangHit> evaluate(const MingTangConfig& item, const TingCards& cards, int tingCard);
};

}  // namespace phz
