#include "club/views/rule/ClubRuleItemRadioGroup.h"

#include <algorithm>

#include "club/config/ClubResConfig.h"
#include "engine/draw/Label.h"

namespace {

constexpr float kSpacing = 200;
constexpr float kCaptionGap = 20;

}  // namespace

ClubRuleItemRadioGroup::ClubRuleItemRadioGroup(const Json& ruleItem, bool separator)
    : ClubRuleItemBase(ruleItem, separator) {
    choices_ = ruleItem_.value("values", Json::array());
    if (!choices_.is_array()) choices_ = Json::array();
    const Json col = ruleItem_.value("colNum", Json());
    colNum_ = col.is_number_integer() && col.get<int>() >= 1 ? std::min(col.get<int>(), 32) : 4;
    setRows(lineCount());
    // The spacing grows to the widest caption so far plus a gap, and never shrinks again.
    const Json interval = ruleItem_.value("interval", Json());
    float spacing = interval.is_number() && interval.get<float>() > 0 ? interval.get<float>() : kSpacing;
    const float top = getContentSize().height - CELL_HEIGHT / 2;
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        const Json title = choices_[i].is_object() ? choices_[i].value("title", Json("")) : Json("");
        const auto& c = clubRes::CLUB_RULE_ITEM_RADIO_TEXT_UNSELECTED_COLOR;
        const int col = static_cast<int>(i) % colNum_;
        const int line = static_cast<int>(i) / colNum_;
        eng::Label& caption = addText(title.is_string() ? title.get<std::string>() : title.dump(), 0,
                                      top - line * CELL_HEIGHT, c.r, c.g, c.b);
        if (i > 0) spacing = std::max(spacing, captions_.back()->getContentSize().width + kCaptionGap);
        caption.setPositionX(OFFSET_X + col * spacing);
        captions_.push_back(&caption);
    }
}

int ClubRuleItemRadioGroup::lineCount() const {
    const int n = static_cast<int>(choices_.size());
    return std::max(1, (n + colNum_ - 1) / colNum_);
}

std::vector<eng::Vec2> ClubRuleItemRadioGroup::captionPositions() const {
    std::vector<eng::Vec2> out;
    for (const eng::Label* c : captions_) out.push_back(c->getPosition());
    return out;
}

void ClubRuleItemRadioGroup::selectIndex(int index) {
    if (index < 0 || index >= static_cast<int>(choices_.size())) return;
    selectedIdx_ = index;
    value_ = choices_[index].is_object() ? choices_[index].value("value", Json()) : Json();
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        const auto& c = static_cast<int>(i) == index ? clubRes::CLUB_RULE_ITEM_RADIO_TEXT_SELECTED_COLOR
                                                     : clubRes::CLUB_RULE_ITEM_RADIO_TEXT_UNSELECTED_COLOR;
        captions_[i]->setTextColor({c.r, c.g, c.b, 255});
    }
}

bool ClubRuleItemRadioGroup::selectValue(const Json& value) {
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        if (choices_[i].is_object() && choices_[i].value("value", Json()) == value) {
            selectIndex(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void ClubRuleItemRadioGroup::choose(int index) {
    selectIndex(index);
    dispatch({{"selectedIdx", index}});
}

void ClubRuleItemRadioGroup::initWithUserRuleConfig(const Json& config) {
    Json v = valueAt(config, field());
    if (v.is_null()) v = ruleItem_.value("defaultValue", Json());
    if (!selectValue(v) && !selectedIdx_) selectIndex(0);
}

void ClubRuleItemRadioGroup::setButtonsVisible(bool visible) {
    for (eng::Label* c : captions_) c->setVisible(visible);
}
