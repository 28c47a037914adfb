#pragma once

#include <string>
#include <vector>

#include "club/views/rule/ClubRuleItemBase.h"

class ClubRuleItemCheckBox;

// Rows of check boxes and fixed rules. The state map keys each entry's `field` (numbers by
// their text) to true or false; it is the client form. The server form is the checked values:
// a list at the item's field, one value for a single box, or value by entry field without a
// field of the item. A tap flips a box and raises no change.
class ClubRuleItemCheckBoxGroup : public ClubRuleItemBase {
public:
    ClubRuleItemCheckBoxGroup(const Json& ruleItem, bool separator, eng::Node* clipView = nullptr);

    void initWithUserRuleConfig(const Json& config) override;
    Json getValue(bool toClient) const override;
    // A tap on the configurable entry at (row, position in the row), from 0.
    void tap(int row, int index);
    bool isChecked(int row, int index) const;
    // The texts of the row's elements in order: fixed runs joined by ", ", boxes by their title.
    std::vector<std::string> rowTexts(int row) const;
    // An entry's title with "$name" replaced from its map value.
    static std::string titleOf(const Json& entry);

    const std::vector<ClubRuleItemCheckBox*>& boxes() const { return boxes_; }

private:
    void buildRow(int row);
    void showStates();
    static std::string keyOf(const Json& entry);
    bool single() const;
    const Json& entryAt(int row, int index) const;

    Json rows_;
    std::vector<ClubRuleItemCheckBox*> boxes_;
};
