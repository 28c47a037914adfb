#pragma once

#include <string>
#include <vector>

#include "club/views/rule/ClubRuleItemBase.h"

class ClubIconLabel;

// The cost of the current combination of the cost keys (rounds, seats, payment type), read
// from the template's cost table and followed as those items change. An unpriced combination
// hides the cost. Adds nothing to either form.
class ClubRuleItemConsumptionDisplay : public ClubRuleItemBase {
public:
    ClubRuleItemConsumptionDisplay(const Json& ruleItem, bool separator, const Json& consumption,
                                   eng::Node* clipView = nullptr);

    void initWithUserRuleConfig(const Json& config) override;
    Json getValue(bool) const override { return nullptr; }
    void onRuleItemChanged(const Json& event) override;
    // {itemId, count} of the combination, or null when it is not priced.
    Json cost() const;
    // The count shown, or none while the cost is hidden.
    std::optional<int64_t> shownCount() const;
    // The item's icon with "*" and the count.
    const ClubIconLabel& costLabel() const { return *cost_; }

protected:
    ClubRuleItemConsumptionDisplay(const Json& ruleItem, bool separator, const Json& consumption, float labelX,
                                   eng::Node* clipView);
    virtual int64_t extra() const { return 0; }
    void readKeys(const Json& config);
    void showCost();

private:
    Json consumption_;
    std::vector<std::string> keys_;
    Json configs_ = Json::object();
    ClubIconLabel* cost_ = nullptr;
    std::optional<int64_t> shown_;
};
