/*
 * Lays radio buttons out in lines and keeps the group's selected button, selectedIdx_ and value_
 * in step. selectIndex() sets all three and notifies nobody. A tap arrives in onTapped(), which
 * calls selectIndex(), then the listener, then dispatch(). The group counts positions from 1,
 * whereas selectedIdx_ and choices_ count from 0.
 */
#include "club/views/rule/ClubRuleItemRadioGroup.h"

#include <algorithm>

#include "club/views/rule/UIRadioButton.h"
#include "club/views/rule/UIRadioButtonGroup.h"

namespace {

constexpr float kSpacing = 200;
constexpr float kCaptionGap = 20;

}  // namespace

ClubRuleItemRadioGroup::ClubRuleItemRadioGroup(const Json& ruleItem, bool separator, eng::Node* clipView)
    : ClubRuleItemBase(ruleItem, separator, clipView) {
    choices_ = ruleItem_.value("values", Json::array());
    if (!choices_.is_array()) choices_ = Json::array();
    const Json col = ruleItem_.value("colNum", Json());
    // Keeps colNum_ within 1 to 32, since lineCount() and placeButtons() divide by it: 40 becomes
    // 32, while 0 or a string gives 4.
    colNum_ = col.is_number_integer() && col.get<int>() >= 1 ? std::min(col.get<int>(), 32) : 4;
    const Json interval = ruleItem_.value("interval", Json());
    interval_ = interval.is_number() && interval.get<float>() > 0 ? interval.get<float>() : kSpacing;
    // lineCount() reads choices_ and colNum_, so both have to be set by now.
    setRows(lineCount());
    auto group = std::make_unique<UIRadioButtonGroup>();
    group->setName("group");
    // Even a choice that is no object gets a button, which keeps group position i + 1 matched to
    // choices_[i].
    for (const Json& choice : choices_) group->addRadioButton(std::make_unique<UIRadioButton>(choice, clipView));
    group->addEventListener([this](int position, UIRadioButton&) { onTapped(position); });
    group_ = &addChild(std::move(group));
    placeButtons(getContentSize().height);
}

// Button i stands in column (i mod colNum) of its line, lines from the top, vertically centred
// in the line. The spacing grows past a wider button before it, plus a gap, and never shrinks.
void ClubRuleItemRadioGroup::placeButtons(float top) {
    float spacing = interval_;
    const std::vector<UIRadioButton*>& buttons = group_->buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Buttons already placed do not move. With an interval of 200, if button 1 is 230 wide,
        // the spacing becomes 250 and button 2 stands 500 from OFFSET_X, clear of button 1, which
        // ends at 430.
        if (i > 0) spacing = std::max(spacing, buttons[i - 1]->getContentSize().width + kCaptionGap);
        const int col = static_cast<int>(i) % colNum_;
        const int line = static_cast<int>(i) / colNum_;
        const float centre = top - line * CELL_HEIGHT - CELL_HEIGHT / 2;
        buttons[i]->setPosition(OFFSET_X + col * spacing, centre - buttons[i]->getContentSize().height / 2);
    }
}

int ClubRuleItemRadioGroup::lineCount() const {
    const int n = static_cast<int>(choices_.size());
    // Rounds up: 9 choices at 4 to a line give (9 + 3) / 4 = 3 lines. An empty list still takes
    // one line.
    return std::max(1, (n + colNum_ - 1) / colNum_);
}

std::vector<eng::Vec2> ClubRuleItemRadioGroup::captionPositions() const {
    std::vector<eng::Vec2> out;
    for (const UIRadioButton* b : group_->buttons()) out.push_back(b->getPosition());
    return out;
}

void ClubRuleItemRadioGroup::selectIndex(int index) {
    if (index < 0 || index >= static_cast<int>(choices_.size())) return;
    selectedIdx_ = index;
    value_ = choices_[index].is_object() ? choices_[index].value("value", Json()) : Json();
    group_->selectIndex(index + 1);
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
    if (index < 0 || index >= static_cast<int>(choices_.size())) return;
    // Selecting in the group does not call its listener, so onTapped() is called directly to do
    // the rest of what a tap does.
    group_->selectIndex(index + 1);
    onTapped(index + 1);
}

// The group has selected the tapped button already; the change carries its position from 1.
void ClubRuleItemRadioGroup::onTapped(int position) {
    const int index = position - 1;
    // Comes first so that the listener and the receivers of the change find the new selection and
    // value_ in place.
    selectIndex(index);
    if (listener_) listener_(index);
    dispatch({{"selectedIdx", position}});
}

void ClubRuleItemRadioGroup::initWithUserRuleConfig(const Json& config) {
    Json v = valueAt(config, field());
    if (v.is_null()) v = ruleItem_.value("defaultValue", Json());
    // selectedIdx_ is empty until selectIndex() has run once, so the first choice is forced only
    // at the first restore; a later restore with an unknown value changes nothing.
    if (!selectValue(v) && !selectedIdx_) selectIndex(0);
}

void ClubRuleItemRadioGroup::setButtonsVisible(bool visible) {
    group_->setVisible(visible);
}
