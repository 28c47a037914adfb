#pragma once

#include "club/views/rule/ClubRuleItemBase.h"

class InputNumber;

// A number stepper within the item's range: minus and plus by 1, not past the bounds; every
// tap raises the change, also when a bound kept the value. A configured number outside the
// range is brought to the nearest bound; with no value and no default the value is the lower
// bound, or 0.
class ClubRuleItemInputNumber : public ClubRuleItemBase {
public:
    ClubRuleItemInputNumber(const Json& ruleItem, bool separator, eng::Node* clipView = nullptr);

    void initWithUserRuleConfig(const Json& config) override;
    // What a tap on the stepper's minus and plus does.
    void tapMinus();
    void tapAdd();
    int64_t number() const { return value_.is_number_integer() ? value_.get<int64_t>() : 0; }

protected:
    // After the value changed through the stepper, before the change is raised.
    virtual void onStepped() {}
    void show();

private:
    int64_t clamp(int64_t v) const;

    InputNumber* stepper_ = nullptr;
};
