#pragma once

#include <map>
#include <optional>

#include "club/views/rule/ClubRuleItemBase.h"

// A two-level choice: the first-level entries, and under the chosen entry its second-level
// choices, when it has any. The second position last chosen under each entry is remembered
// for the widget's life. Two cells high.
class ClubRuleItemCascadeRadioGroup : public ClubRuleItemBase {
public:
    ClubRuleItemCascadeRadioGroup(const Json& ruleItem, bool separator);

    void initWithUserRuleConfig(const Json& config) override;
    Json getValue(bool toClient) const override;
    // Taps on a first-level entry and on a second-level choice (positions from 0).
    void chooseFirst(int index);
    void chooseSecond(int index);
    void selectIndex(int first, std::optional<int> second);
    int firstIdx() const { return first_; }
    std::optional<int> secondIdx() const { return second_; }

private:
    const Json& entry(int index) const { return entries_[index]; }
    static bool hasSecond(const Json& entry);
    static std::optional<int> secondOf(const Json& entry, const Json& value);
    static std::optional<int> defaultSecond(const Json& entry);
    bool matchEntry(const Json& entry, int index, const Json& value);

    Json entries_;
    int first_ = 0;
    std::optional<int> second_;
    std::map<int, int> remembered_;
};
