#pragma once

#include "club/views/rule/ClubRuleItemConsumptionDisplay.h"

class InputNumber;

// An extra amount stepped like a number item, added to the cost of the current combination.
// Its value (the extra amount) goes into both forms.
class ClubRuleItemConsumption : public ClubRuleItemConsumptionDisplay {
public:
    ClubRuleItemConsumption(const Json& ruleItem, bool separator, const Json& consumption,
                            eng::Node* clipView = nullptr);

    void initWithUserRuleConfig(const Json& config) override;
    Json getValue(bool) const override { return value_; }
    // What a tap on the stepper's minus and plus does.
    void tapMinus();
    void tapAdd();

protected:
    int64_t extra() const override { return value_.is_number_integer() ? value_.get<int64_t>() : 0; }

private:
    int64_t clamp(int64_t v) const;

    InputNumber* stepper_ = nullptr;
};
