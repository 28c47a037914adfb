#pragma once

#include "club/views/rule/ClubRuleItemConsumptionDisplay.h"

// An extra amount stepped like a number item, added to the cost of the current combination.
// Its value (the extra amount) goes into both forms.
class ClubRuleItemConsumption : public ClubRuleItemConsumptionDisplay {
public:
    ClubRuleItemConsumption(const Json& ruleItem, bool separator, const Json& consumption);

    void initWithUserRuleConfig(const Json& config) override;
    Json getValue(bool) const override { return value_; }
    void tapMinus() { step(-1); }
    void tapAdd() { step(1); }

protected:
    int64_t extra() const override { return value_.is_number_integer() ? value_.get<int64_t>() : 0; }

private:
    void step(int by);
    int64_t clamp(int64_t v) const;
};
