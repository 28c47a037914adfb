#include "club/views/rule/ClubRuleItemInputNumber.h"

#include <algorithm>

#include "club/config/ClubResConfig.h"
#include "engine/draw/Label.h"

namespace {

std::optional<int64_t> whole(const Json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) return static_cast<int64_t>(v.get<double>());
    return std::nullopt;
}

}  // namespace

ClubRuleItemInputNumber::ClubRuleItemInputNumber(const Json& ruleItem, bool separator)
    : ClubRuleItemBase(ruleItem, separator) {
    const auto& c = clubRes::CLUB_RULE_ITEM_TEXT_COLOR;
    label_ = &addText("0", OFFSET_X + 80, CELL_HEIGHT / 2, c.r, c.g, c.b);
    label_->setName("label");
    value_ = 0;
}

int64_t ClubRuleItemInputNumber::clamp(int64_t v) const {
    const Json range = ruleItem_.value("range", Json::object());
    if (!range.is_object()) return v;
    if (const auto lo = whole(range.value("min", Json()))) v = std::max(v, *lo);
    if (const auto hi = whole(range.value("max", Json()))) v = std::min(v, *hi);
    return v;
}

void ClubRuleItemInputNumber::initWithUserRuleConfig(const Json& config) {
    auto v = whole(valueAt(config, field()));
    if (!v) v = whole(ruleItem_.value("defaultValue", Json()));
    value_ = clamp(v.value_or(0));
    show();
}

void ClubRuleItemInputNumber::step(int by) {
    value_ = clamp(number() + by);
    show();
    onStepped();
    dispatch();
}

void ClubRuleItemInputNumber::show() {
    label_->setString(std::to_string(number()));
}
