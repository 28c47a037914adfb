#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One fee of the fee help: its item's name and how to get it, with the shop for coin gold.
class TimerMatchCostHelpItem : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_costhelpitem";
    static constexpr const char* GOLD_NAME = "金币";

    explicit TimerMatchCostHelpItem(const Json& fee);
};
