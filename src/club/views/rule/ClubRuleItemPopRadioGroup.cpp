#include "club/views/rule/ClubRuleItemPopRadioGroup.h"

void ClubRuleItemPopRadioGroup::initWithUserRuleConfig(const Json& config) {
    Json v = valueAt(config, field());
    if (v.is_null()) v = ruleItem_.value("defaultValue", Json());
    if (!selectValue(v)) selectIndex(0);
}
