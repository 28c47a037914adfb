#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// A fee the player chose or may choose: the fee record, its place in the room's fee list, whether
// the player holds enough for it and its price text.
struct TimerFeeChoice {
    Json data;
    int index = 0;
    bool isFit = true;
    std::string txt;
};

// One row of the sign-up fee list: the fee's price ("免费" for an amount of 0), in the normal
// gold when the player can pay it and in red otherwise; a touch anywhere on the row chooses it.
class TimerMatchSignUpCostItem : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_timerMatch_signup_costitem";
    static constexpr const char* FREE_TEXT = "免费";
    using Callback = std::function<void(const TimerFeeChoice&)>;

    TimerMatchSignUpCostItem(Json fee, int index, Callback callback);

    // The price text of a fee's first cost {itemId, amount, name}.
    static std::string priceOf(const Json& cost);
    bool checkFit();
    void onClick();
    void changeState(bool selected);
    float getSizeHeight() const;
    TimerFeeChoice choice() const { return {fee_, index_, isFit, txt}; }

    Json feeCostData;
    std::string txt;
    bool isFit = true;

private:
    Json fee_;
    int index_;
    Callback callback_;
};
