#pragma once

#include "club/views/rule/ClubRuleItemRadioGroup.h"

// A choice picked from a grid that pops up over the list; the row shows the chosen title. A
// configured value that no choice has falls back to the first choice.
class ClubRuleItemPopRadioGroup : public ClubRuleItemRadioGroup {
public:
    using ClubRuleItemRadioGroup::ClubRuleItemRadioGroup;

    void initWithUserRuleConfig(const Json& config) override;
    // The pick the pop-up grid reports.
    void onPick(int index) { choose(index); }
};
