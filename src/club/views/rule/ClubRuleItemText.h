#pragma once

#include "club/views/rule/ClubRuleItemBase.h"

// A fixed text; the list writes the item's `fields` into both forms.
class ClubRuleItemText : public ClubRuleItemBase {
public:
    ClubRuleItemText(const Json& ruleItem, bool separator, eng::Node* clipView = nullptr);
    Json getValue(bool) const override { return nullptr; }
};
