#pragma once

#include "club/views/rule/ClubRuleItemBase.h"

namespace eng {
class Label;
}
class BaseNode;

// A choice picked from a grid that pops up over the list; the row shows the chosen title on its
// pop button. A configured value that no choice has falls back to the first choice. With
// `details`, a "规则详情" text and a help button at the row's right end open the details page.
class ClubRuleItemPopRadioGroup : public ClubRuleItemBase {
public:
    static constexpr const char* BUTTON_LAYOUT = "club.layout.layout_club_rule_item_pop_button";
    static constexpr float BUTTON_X = OFFSET_X + 106;

    ClubRuleItemPopRadioGroup(const Json& ruleItem, bool separator, eng::Node* clipView = nullptr);

    void initWithUserRuleConfig(const Json& config) override;
    // The pick the pop-up grid reports (position from 0).
    void onPick(int index);
    // What a tap on the pop button does: opens the grid on the current value.
    void openPanel();
    std::string captionText() const;
    eng::Node* popButton() const;

private:
    void show(int index);

    Json choices_;
    BaseNode* button_ = nullptr;
};
