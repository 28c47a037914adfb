#pragma once

#include <map>
#include <memory>
#include <optional>

#include "club/views/rule/ClubRuleItemBase.h"

class UIRadioButtonGroup;

// A two-level choice: the first-level entries, and under the chosen entry its second-level
// choices, when it has any. The second position last chosen under each entry is remembered
// for the widget's life. Two cells high.
class ClubRuleItemCascadeRadioGroup : public ClubRuleItemBase {
public:
    ClubRuleItemCascadeRadioGroup(const Json& ruleItem, bool separator, eng::Node* clipView = nullptr);

    void initWithUserRuleConfig(const Json& config) override;
    Json getValue(bool toClient) const override;
    // Taps on a first-level entry and on a second-level choice (positions from 0).
    void chooseFirst(int index);
    void chooseSecond(int index);
    void selectIndex(int first, std::optional<int> second);
    int firstIdx() const { return first_; }
    std::optional<int> secondIdx() const { return second_; }

    UIRadioButtonGroup& firstGroup() const { return *firstGroup_; }
    // The second line's buttons, or null while the entry has none.
    UIRadioButtonGroup* secondGroup() const { return secondGroup_; }

private:
    std::unique_ptr<UIRadioButtonGroup> makeGroup(const Json& choices, float spacing, float centre) const;
    void showSecond(int first);
    const Json& entry(int index) const { return entries_[index]; }
    static bool hasSecond(const Json& entry);
    static std::optional<int> secondOf(const Json& entry, const Json& value);
    static std::optional<int> defaultSecond(const Json& entry);
    bool matchEntry(const Json& entry, int index, const Json& value);

    Json entries_;
    int first_ = 0;
    std::optional<int> second_;
    std::map<int, int> remembered_;
    UIRadioButtonGroup* firstGroup_ = nullptr;
    UIRadioButtonGroup* secondGroup_ = nullptr;
    int shownFirst_ = -1;
};
