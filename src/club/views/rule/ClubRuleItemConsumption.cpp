#include "club/views/rule/ClubRuleItemConsumption.h"

#include <algorithm>

ClubRuleItemConsumption::ClubRuleItemConsumption(const Json& ruleItem, bool separator, const Json& consumption)
    : ClubRuleItemConsumptionDisplay(ruleItem, separator, consumption, 500) {
    value_ = 0;
}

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
    readKeys(config);
    showCost();
}

void ClubRuleItemConsumption::step(int by) {
    value_ = clamp(extra() + by);
    showCost();
    dispatch();
}
