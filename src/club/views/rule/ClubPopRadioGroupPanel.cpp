/*
 * Holds the choices and the current value until the layout loads, then builds the radio group from
 * them and hands it to the inner frame. A tap passes through the group's listener into `pick`,
 * which closes the panel before it tells the opener.
 */
#include "club/views/rule/ClubPopRadioGroupPanel.h"

#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "club/views/rule/UIRadioButton.h"
#include "club/views/rule/UIRadioButtonGroup.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = ClubPopRadioGroupPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    options.singleton = false;
    return options;
}

}  // namespace

ClubPopRadioGroupPanel::ClubPopRadioGroupPanel(const Json& args) : BasePanel("ClubPopRadioGroupPanel", optionsFor()) {
    isShadowClose = false;
    // The conditional yields a temporary copy, which this reference keeps alive to the end of the
    // constructor.
    const Json& record = args.is_object() ? args : Json::object();
    choices_ = record.value("choices", Json::array());
    if (!choices_.is_array()) choices_ = Json::array();
    value_ = record.value("value", Json());
}

void ClubPopRadioGroupPanel::registerClass() {
    // A repeated call leaves the first registration in place.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<ClubPopRadioGroupPanel>(args);
    });
}

void ClubPopRadioGroupPanel::onLoad() {
    eng::Node* root = layout();
    eng::Node* frame = root ? root->getChildByName("bg") : nullptr;
    if (!frame) return;
    if (eng::Node* close = frame->getChildByName("btnCancel")) {
        ClubAddOnPressAndOnReleaseComponent::run(*close);
        ClubAddClickNoSwallowComponent::run(*close, nullptr, [this] { destroy(); });
    }
    eng::Node* inner = frame->getChildByName("bg2");
    if (!inner) return;
    auto group = std::make_unique<UIRadioButtonGroup>();
    const float top = inner->getContentSize().height;
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        UIRadioButton& button = group->addRadioButton(std::make_unique<UIRadioButton>(choices_[i], nullptr));
        const float col = static_cast<float>(i % PER_LINE);
        const float line = static_cast<float>(i / PER_LINE);
        const float centre = top - line * CELL_HEIGHT - CELL_HEIGHT / 2;
        button.setPosition(col * CELL_WIDTH + 20, centre - button.getContentSize().height / 2);
    }
    // Selected before the listener is attached, so showing the current value cannot count as a
    // pick and close the panel.
    group->selectValue(value_);
    group->addEventListener([this](int position, UIRadioButton& button) { pick(position, button.item()); });
    group_ = &inner->addChild(std::move(group));
}

void ClubPopRadioGroupPanel::pick(int position, const Json& choice) {
    // `choice` belongs to a button of this panel and `listener_` is a member, so both are copied
    // before `destroy`. Nothing after that call may touch the panel.
    const Json picked = choice;
    Listener listener = listener_;
    destroy();
    if (listener) listener(position, picked);
}
