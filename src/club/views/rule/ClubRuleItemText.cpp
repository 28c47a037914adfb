/*
 * Puts the item's `value` on the row as a label: a string as it stands, anything else as its JSON
 * text, so 5 reads "5".
 */
#include "club/views/rule/ClubRuleItemText.h"

#include "club/config/ClubResConfig.h"
#include "engine/draw/Label.h"

ClubRuleItemText::ClubRuleItemText(const Json& ruleItem, bool separator, eng::Node* clipView)
    : ClubRuleItemBase(ruleItem, separator, clipView) {
    const Json text = ruleItem_.value("value", Json(""));
    const auto& c = clubRes::CLUB_RULE_ITEM_TEXT_COLOR;
    addText(text.is_string() ? text.get<std::string>() : text.dump(), OFFSET_X, CELL_HEIGHT / 2, c.r, c.g, c.b)
        .setName("text");
}
