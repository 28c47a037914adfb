/*
 * Shows the current choice on a pop button and takes a new one from a grid panel. Restoring a form
 * and picking from the grid both end in show(), which sets value_ and the caption together. Only a
 * pick goes on to dispatch(), so a restore raises no change from here. The panel reports positions
 * from 1, while choices_ is indexed from 0.
 */
#include "club/views/rule/ClubRuleItemPopRadioGroup.h"

#include "club/views/components/ClubRuleDetailsComponent.h"
#include "club/views/rule/ClubPopRadioGroupPanel.h"
#include "core/manager/PanelManager.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"
#include "engine/draw/Label.h"

ClubRuleItemPopRadioGroup::ClubRuleItemPopRadioGroup(const Json& ruleItem, bool separator, eng::Node* clipView)
    : ClubRuleItemBase(ruleItem, separator, clipView) {
    choices_ = ruleItem_.value("values", Json::array());
    // The default of value() covers an absent key only, so `values` of another type is replaced
    // here before anything indexes it.
    if (!choices_.is_array()) choices_ = Json::array();
    auto button = std::make_unique<BaseNode>("ClubRuleItemPopButton", BUTTON_LAYOUT);
    button->setPosition(BUTTON_X, CELL_HEIGHT / 2);
    button->setName("popButton");
    button_ = &addChild(std::move(button));
    if (eng::Node* field = popButton())
        onTap(
            *field, [this] { openPanel(); }, true);
    // "规则详情" with its icon on the right of the row; only an absolute http(s) address opens.
    ClubRuleDetailsComponent::run(*this, ruleItem_.value("details", Json()), clipView);
}

eng::Node* ClubRuleItemPopRadioGroup::popButton() const {
    return button_ && button_->layout() ? button_->layout()->getChildByName("field") : nullptr;
}

std::string ClubRuleItemPopRadioGroup::captionText() const {
    eng::Node* field = popButton();
    auto* caption = dynamic_cast<eng::Label*>(field ? field->getChildByName("caption") : nullptr);
    return caption ? caption->getString() : std::string();
}

void ClubRuleItemPopRadioGroup::show(int index) {
    // Leaves value_ and the caption as they were for an index out of range or an entry that is no
    // object; with no choices at all, show(0) therefore does nothing.
    if (index < 0 || index >= static_cast<int>(choices_.size()) || !choices_[index].is_object()) return;
    value_ = choices_[index].value("value", Json());
    eng::Node* field = popButton();
    if (auto* caption = dynamic_cast<eng::Label*>(field ? field->getChildByName("caption") : nullptr)) {
        const Json title = choices_[index].value("title", Json(""));
        caption->setString(title.is_string() ? title.get<std::string>() : title.dump());
    }
}

void ClubRuleItemPopRadioGroup::initWithUserRuleConfig(const Json& config) {
    Json v = valueAt(config, field());
    // The default stands in only for a missing value. With choices 4, 8 and 16, a saved 8 shows
    // index 1, while a saved 5 matches nothing and shows index 0, whatever `defaultValue` says.
    if (v.is_null()) v = ruleItem_.value("defaultValue", Json());
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        if (choices_[i].is_object() && choices_[i].value("value", Json()) == v) {
            show(static_cast<int>(i));
            return;
        }
    }
    show(0);
}

void ClubRuleItemPopRadioGroup::onPick(int index) {
    show(index);
    dispatch();
}

// The grid may outlive the row (the list can drop it meanwhile): a pick reaches the row only
// while it exists.
void ClubRuleItemPopRadioGroup::openPanel() {
    ClubPopRadioGroupPanel::registerClass();
    BasePanel* opened = PanelManager::getInstance().createPanel(ClubPopRadioGroupPanel::MODULE_PATH, {}, true, false,
                                                                {{"choices", choices_}, {"value", value_}});
    auto* grid = dynamic_cast<ClubPopRadioGroupPanel*>(opened);
    // The cast gives null both when no panel was created and when it is of another type; the row
    // then simply keeps its value.
    if (!grid) return;
    grid->addEventListener([self = getRef()](int position, const Json&) mutable {
        if (auto* row = dynamic_cast<ClubRuleItemPopRadioGroup*>(self.get())) row->onPick(position - 1);
    });
}
