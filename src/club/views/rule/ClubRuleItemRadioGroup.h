#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "club/views/rule/ClubRuleItemBase.h"

class UIRadioButtonGroup;

// Radio buttons over the item's choices, `colNum` to a line (4 when absent or below 1), one
// cell per line. A configured value that is no choice keeps the selection (the first at build).
class ClubRuleItemRadioGroup : public ClubRuleItemBase {
public:
    ClubRuleItemRadioGroup(const Json& ruleItem, bool separator, eng::Node* clipView = nullptr);

    void initWithUserRuleConfig(const Json& config) override;
    // What a tap on the choice at that position (from 0) does: selects it and raises the
    // change, also when it was selected already.
    void choose(int index);
    void selectIndex(int index);
    // Selects the choice of that value; false when none has it.
    bool selectValue(const Json& value);
    std::optional<int> selectedIdx() const { return selectedIdx_; }
    int lineCount() const;
    // The position of each choice's button, in the item's space.
    std::vector<eng::Vec2> captionPositions() const;
    UIRadioButtonGroup& group() const { return *group_; }
    // Runs after a tap has taken the choice and before the change is raised (the cascade's
    // first level follows its entries this way).
    void addEventListener(std::function<void(int index)> listener) { listener_ = std::move(listener); }

protected:
    const Json& choices() const { return choices_; }
    void setButtonsVisible(bool visible);
    // Only the buttons' own rows: a subclass may place the group elsewhere.
    void placeButtons(float top);

private:
    void onTapped(int position);

    Json choices_;
    int colNum_ = 4;
    float interval_ = 200;
    UIRadioButtonGroup* group_ = nullptr;
    std::optional<int> selectedIdx_;
    std::function<void(int index)> listener_;
};
