/*
 * Adds a stepper to the cost display, so that the chosen extra amount is included in the displayed
 * count. The amount lives in value_; the base class reads it through extra() whenever showCost
 * runs, so value_ has to be current before that call.
 */
#include "club/views/rule/ClubRuleItemConsumption.h"

#include <algorithm>
#include <optional>

#include "club/views/rule/InputNumber.h"

ClubRuleItemConsumption::ClubRuleItemConsumption(const Json& ruleItem, bool separator, const Json& consumption,
                                                 eng::Node* clipView)
    : ClubRuleItemConsumptionDisplay(ruleItem, separator, consumption, 500, clipView) {
    value_ = 0;
    const Json range = ruleItem_.value("range", Json::object());
    auto bound = [&range](const char* key) -> std::optional<int64_t> {
        // A bound that is missing or not an integer leaves that side of the stepper open.
        if (!range.is_object() || !range.value(key, Json()).is_number_integer()) return std::nullopt;
        return range[key].get<int64_t>();
    };
    auto stepper = std::make_unique<InputNumber>(0, bound("min"), bound("max"), clipView);
    stepper->setPosition(OFFSET_X, (CELL_HEIGHT - InputNumber::HEIGHT) / 2);
    stepper->setName("stepper");
    stepper->addEventListener([this](int64_t v) {
        // Stored first, because showCost adds extra(), which reads value_.
        value_ = v;
        showCost();
        dispatch();
    });
    stepper_ = &addChild(std::move(stepper));
}

void ClubRuleItemConsumption::tapMinus() {
    stepper_->minus();
}

void ClubRuleItemConsumption::tapAdd() {
    stepper_->plus();
}

// With a range of 1 to 10, 15 becomes 10 and 0 becomes 1; a bound that is not an integer is
// skipped.
int64_t ClubRuleItemConsumption::clamp(int64_t v) const {
    const Json range = ruleItem_.value("range", Json::object());
    if (!range.is_object()) return v;
    if (range.value("min", Json()).is_number_integer()) v = std::max(v, range["min"].get<int64_t>());
    if (range.value("max", Json()).is_number_integer()) v = std::min(v, range["max"].get<int64_t>());
    return v;
}

void ClubRuleItemConsumption::initWithUserRuleConfig(const Json& config) {
    Json v = valueAt(config, field());
    if (!v.is_number_integer()) v = ruleItem_.value("defaultValue", Json(0));
    value_ = clamp(v.is_number_integer() ? v.get<int64_t>() : 0);
    stepper_->setValue(extra());
    // The cost keys are read before showCost, which looks up the price by them.
    readKeys(config);
    showCost();
}
