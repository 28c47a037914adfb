#pragma once

#include <optional>
#include <vector>

#include "club/views/rule/ClubRuleItemBase.h"

namespace eng {
class Label;
}

// Radio buttons over the item's choices, `colNum` to a line (4 when absent or below 1), one
// cell per line. A configured value that is no choice keeps the selection (the first at build).
class ClubRuleItemRadioGroup : public ClubRuleItemBase {
public:
    ClubRuleItemRadioGroup(const Json& ruleItem, bool separator);

    void initWithUserRuleConfig(const Json& config) override;
    // A tap on the choice at that position (from 0): selects it and raises the change, also
    // when it was selected already.
    void choose(int index);
    void selectIndex(int index);
    // Selects the choice of that value; false when none has it.
    bool selectValue(const Json& value);
    std::optional<int> selectedIdx() const { return selectedIdx_; }
    int lineCount() const;
    // The caption's position of each choice, in the item's space.
    std::vector<eng::Vec2> captionPositions() const;

protected:
    const Json& choices() const { return choices_; }
    void setButtonsVisible(bool visible);

private:
    Json choices_;
    int colNum_ = 4;
    std::vector<eng::Label*> captions_;
    std::optional<int> selectedIdx_;
};
