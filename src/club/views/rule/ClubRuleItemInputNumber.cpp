/*
 * Connects a rule item's range and default to a stepper. A step reaches value_ through the
 * listener, while initWithUserRuleConfig sets value_ itself and pushes it to the stepper with
 * show().
 */
#include "club/views/rule/ClubRuleItemInputNumber.h"

#include <algorithm>

#include "club/config/ClubResConfig.h"
#include "club/views/rule/InputNumber.h"

namespace {

std::optional<int64_t> whole(const Json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    // The cast cuts towards zero, so 2.9 becomes 2 and -2.9 becomes -2.
    if (v.is_number_float()) return static_cast<int64_t>(v.get<double>());
    return std::nullopt;
}

}  // namespace

ClubRuleItemInputNumber::ClubRuleItemInputNumber(const Json& ruleItem, bool separator, eng::Node* clipView)
    : ClubRuleItemBase(ruleItem, separator, clipView) {
    value_ = 0;
    const Json range = ruleItem_.value("range", Json::object());
    const Json none;
    auto stepper = std::make_unique<InputNumber>(0, whole(range.is_object() ? range.value("min", none) : none),
                                                 whole(range.is_object() ? range.value("max", none) : none), clipView);
    stepper->setPosition(OFFSET_X, (CELL_HEIGHT - InputNumber::HEIGHT) / 2);
    stepper->setName("stepper");
    stepper->addEventListener([this](int64_t v) {
        // value_ is updated before onStepped, so a subclass hook that calls number() gets the new
        // amount.
        value_ = v;
        onStepped();
        dispatch();
    });
    stepper_ = &addChild(std::move(stepper));
}

int64_t ClubRuleItemInputNumber::clamp(int64_t v) const {
    const Json range = ruleItem_.value("range", Json::object());
    if (!range.is_object()) return v;
    // A missing or non-numeric bound yields no value and leaves that side open; with a range of 2
    // to 8, 11 becomes 8.
    if (const auto lo = whole(range.value("min", Json()))) v = std::max(v, *lo);
    if (const auto hi = whole(range.value("max", Json()))) v = std::min(v, *hi);
    return v;
}

void ClubRuleItemInputNumber::initWithUserRuleConfig(const Json& config) {
    auto v = whole(valueAt(config, field()));
    // The default also steps in when the configured value exists but is not a number, such as a
    // string.
    if (!v) v = whole(ruleItem_.value("defaultValue", Json()));
    // Defaults are clamped as well: a default of 0 with a minimum of 2 starts at 2.
    value_ = clamp(v.value_or(0));
    show();
}

void ClubRuleItemInputNumber::show() {
    stepper_->setValue(number());
}

void ClubRuleItemInputNumber::tapMinus() {
    stepper_->minus();
}

void ClubRuleItemInputNumber::tapAdd() {
    stepper_->plus();
}
