/*
 * Looks up the price of the current key values in a nested table and shows it, or hides the label
 * if there is none. readKeys fills configs_ from a configuration and onRuleItemChanged updates a
 * single key; both lead to showCost, which gets the entry from cost() and adds extra().
 */
#include "club/views/rule/ClubRuleItemConsumptionDisplay.h"

#include "club/views/ClubIconLabel.h"
#include "common/model/RuleFieldPath.h"

namespace {

constexpr float kIconHalfWidth = 18;

}  // namespace

ClubRuleItemConsumptionDisplay::ClubRuleItemConsumptionDisplay(const Json& ruleItem, bool separator,
                                                               const Json& consumption, eng::Node* clipView)
    : ClubRuleItemConsumptionDisplay(ruleItem, separator, consumption, OFFSET_X + 32, clipView) {}

ClubRuleItemConsumptionDisplay::ClubRuleItemConsumptionDisplay(const Json& ruleItem, bool separator,
                                                               const Json& consumption, float labelX,
                                                               eng::Node* clipView)
    : ClubRuleItemBase(ruleItem, separator, clipView),
      consumption_(consumption.is_object() ? consumption : Json::object()) {
    const Json list = ruleItem_.value("value", Json::array());
    if (list.is_array()) {
        for (const Json& k : list) {
            // The order of the keys matters: it is the order in which cost() descends through the
            // table.
            if (k.is_string()) keys_.push_back(k.get<std::string>());
        }
    }
    // The icon is centred on the label's origin; its left edge starts where the text would.
    auto cost = std::make_unique<ClubIconLabel>();
    cost->setPosition(labelX + kIconHalfWidth, CELL_HEIGHT / 2);
    cost->setVisible(false);
    cost_ = &addChild(std::move(cost), 0, "cost");
}

void ClubRuleItemConsumptionDisplay::readKeys(const Json& config) {
    for (const std::string& k : keys_) configs_[k] = valueAt(config, k);
}

void ClubRuleItemConsumptionDisplay::initWithUserRuleConfig(const Json& config) {
    readKeys(config);
    showCost();
}

// Each key value selects one level: with keys a and b at 8 and "x" the result is the first element
// of table["8"]["x"]. Numbers are turned into text because object keys are strings. A null value,
// a missing level or an empty list at the end gives null.
Json ClubRuleItemConsumptionDisplay::cost() const {
    const Json* level = &consumption_;
    for (const std::string& k : keys_) {
        const Json& v = configs_.value(k, Json());
        const std::string key = v.is_string() ? v.get<std::string>() : v.dump();
        if (v.is_null() || !level->is_object() || !level->contains(key)) return nullptr;
        level = &(*level)[key];
    }
    if (!level->is_array() || level->empty() || !(*level)[0].is_object()) return nullptr;
    return (*level)[0];
}

std::optional<int64_t> ClubRuleItemConsumptionDisplay::shownCount() const {
    return shown_;
}

void ClubRuleItemConsumptionDisplay::showCost() {
    const Json c = cost();
    // The object test comes first because cost() returns null for an unpriced combination, which
    // has no members to read.
    const Json count = c.is_object() ? c.value("count", Json()) : Json();
    if (!count.is_number_integer()) {
        shown_.reset();
        cost_->setVisible(false);
        return;
    }
    // A count of 10 with an extra amount of 5 is shown as 15.
    shown_ = count.get<int64_t>() + extra();
    cost_->setItemConfig({{"itemId", c.value("itemId", Json())}, {"count", *shown_}});
    cost_->setVisible(true);
}

// Takes the new value from the event itself, so no full configuration is needed; changes to fields
// outside the keys are ignored.
void ClubRuleItemConsumptionDisplay::onRuleItemChanged(const Json& event) {
    const std::string changed = RuleFieldPath::pathOf(event.value("ruleItem", Json::object()).value("field", Json()));
    for (const std::string& k : keys_) {
        if (k != changed) continue;
        configs_[k] = event.value("value", Json());
        showCost();
        return;
    }
}
