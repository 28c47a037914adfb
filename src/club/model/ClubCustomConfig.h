#pragma once

#include <string>

#include "core/Json.h"

// The two summary lines of a club rule set (`customConfig`), made from its server-form `config`.
class ClubCustomConfig {
public:
    // The template's name with the payment and its cost, in brackets: "(name payment)" in the
    // month-card payment, "(name  payment  amountitem)" with the template's first cost for the
    // rounds, players and payment (plus `extraCostAmount`), "(name)" without a cost.
    static std::string getSummaryWithNameAndPayment(const Json& customConfig);
    // Players, rounds, the time a move may take and the score rate: "3人/8局/出牌时限15秒/得分倍率1倍".
    static std::string getSummaryWithBasic(const Json& customConfig);
};
