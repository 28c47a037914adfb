#pragma once

#include "club/views/rule/ClubRuleItemRadioGroup.h"

// Radio buttons that give way to a fixed text while the controlling item's value maps to an
// entry {title, value} of the presentation map; the item then holds the entry's value.
class ClubRuleItemRadioGroupText : public ClubRuleItemRadioGroup {
public:
    ClubRuleItemRadioGroupText(const Json& ruleItem, bool separator, eng::Node* clipView = nullptr);

    void initWithUserRuleConfig(const Json& config) override;
    Json getValue(bool toClient) const override;
    void onRuleItemChanged(const Json& event) override;
    bool showsFixedText() const { return fixed_.is_object(); }

private:
    void follow(const Json& controllingValue);

    Json relative_;
    Json fixed_;  // the entry shown in place of the buttons, or null
    eng::Label* fixedText_ = nullptr;
};
