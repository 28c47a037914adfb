#pragma once

#include <functional>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "match/views/panel/timer/TimerMatchSignUpCostItem.h"

// The sign-up screen's fee list: one row per fee; it chooses the first fee the player can pay
// (else the first) as it loads, hands every choice to the screen and hides itself after one.
class TimerMatchSelectSignUpCostPanel : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_selectcost_panel";
    using SelectCallback = std::function<void(const TimerFeeChoice&)>;

    // `fees`: the sign-up fee records in the room's order.
    TimerMatchSelectSignUpCostPanel(const Json& fees, SelectCallback selectCallback);

    // Checks every fee against the holdings again and chooses the current one again.
    void updateItem();
    void updateClickState(const TimerFeeChoice& choice);
    int getCurIndex() const { return curIndex; }

    std::vector<TimerMatchSignUpCostItem*> costListItem;
    int curIndex = 0;

private:
    SelectCallback selectCallback_;
};
