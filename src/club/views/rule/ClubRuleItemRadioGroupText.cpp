/*
 * Swaps the radio buttons for a fixed text according to the controlling item's value, looked up in
 * the `relative` map. follow() makes the swap, first with the value in the saved form and then at
 * each change event of the controlling item. While fixed_ holds an entry, getValue() reports that
 * entry's value; the buttons' own value_ stays untouched beneath and counts again once fixed_ is
 * null.
 */
#include "club/views/rule/ClubRuleItemRadioGroupText.h"

#include "club/config/ClubResConfig.h"
#include "common/model/RuleFieldPath.h"
#include "engine/draw/Label.h"

ClubRuleItemRadioGroupText::ClubRuleItemRadioGroupText(const Json& ruleItem, bool separator, eng::Node* clipView)
    : ClubRuleItemRadioGroup(ruleItem, separator, clipView) {
    relative_ = ruleItem_.value("relative", Json::object());
    if (!relative_.is_object()) relative_ = Json::object();
    const auto& c = clubRes::CLUB_RULE_ITEM_TEXT_COLOR;
    fixedText_ = &addText("", OFFSET_X, getContentSize().height / 2, c.r, c.g, c.b);
    fixedText_->setVisible(false);
}

void ClubRuleItemRadioGroupText::initWithUserRuleConfig(const Json& config) {
    ClubRuleItemRadioGroup::initWithUserRuleConfig(config);
    follow(valueAt(config, RuleFieldPath::pathOf(relative_.value("field", Json()))));
}

Json ClubRuleItemRadioGroupText::getValue(bool toClient) const {
    return fixed_.is_object() ? fixed_.value("value", Json()) : value_;
}

void ClubRuleItemRadioGroupText::onRuleItemChanged(const Json& event) {
    const Json item = event.value("ruleItem", Json::object());
    const std::string controlling = RuleFieldPath::pathOf(relative_.value("field", Json()));
    if (controlling.empty() || RuleFieldPath::pathOf(item.value("field", Json())) != controlling) return;
    follow(event.value("value", Json()));
}

void ClubRuleItemRadioGroupText::follow(const Json& controllingValue) {
    // Object keys are strings, so a controlling number 3 looks up "3" and true looks up "true".
    const std::string key =
        controllingValue.is_string() ? controllingValue.get<std::string>() : controllingValue.dump();
    // A null value goes straight to the no-member case; its dump would otherwise look up a member
    // called "null".
    const auto it = controllingValue.is_null() ? relative_.end() : relative_.find(key);
    if (it == relative_.end()) {
        // No member for that value: buttons hidden, the text as it was, the buttons' value held.
        fixed_ = nullptr;
        setButtonsVisible(false);
        return;
    }
    if (it->is_object()) {
        fixed_ = *it;
        fixedText_->setString(it->value("title", Json("")).is_string() ? (*it)["title"].get<std::string>() : "");
        fixedText_->setVisible(true);
        setButtonsVisible(false);
        return;
    }
    fixed_ = nullptr;
    fixedText_->setVisible(false);
    // Only a literal true brings the buttons back. With {"1": true, "2": {"title": "A", "value":
    // 5}}, a controlling 1 shows the buttons, and 2 shows "A" and makes getValue() return 5.
    setButtonsVisible(*it == Json(true));
}
