/*
 * Drives the phone top-up dialog on top of ItemController. The end of an edit or a pick from the
 * drop-down sets valid_, and both the code request and the submit pass through checkPhone, which
 * reads that flag. The countdown does not start on the tap but when the SHOW_TICKER event arrives,
 * and the success event closes the dialog. The number itself is not stored: phoneText reads the
 * box at each use.
 */
#include "lobby/views/panel/bag/ItemRechargePanel.h"

#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/EditBox.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/bag/ItemDropDownListPanel.h"

namespace {

constexpr const char* kTag = "ItemRechargePanel";

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = ItemRechargePanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

eng::EditBox* editBox(eng::Node* root, const char* name) {
    return root ? dynamic_cast<eng::EditBox*>(root->getChildByName(name)) : nullptr;
}

}  // namespace

// An absent or non-integer itemId becomes 0. The phone list is held as a pointer to the store's
// list, so each opening of the drop-down reads it afresh.
ItemRechargePanel::ItemRechargePanel(Json args)
    : BasePanel(kTag, optionsFor()),
      rechargePhones_(&ItemController::getInstance().getRechargePhones()),
      itemId_(args.is_object() && args.value("itemId", Json()).is_number_integer() ? args["itemId"].get<int>() : 0) {}

void ItemRechargePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<ItemRechargePanel>(args);
    });
}

void ItemRechargePanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    BagViewUtils::onClick(root, "close", [this] { destroy(); });
    BagViewUtils::onClick(root, "drop_button", [this] { openDropDown(); });
    BagViewUtils::onClick(root, "verification_button", [this] {
        if (checkPhone()) ItemController::getInstance().getMsgCode(phoneText(), "", itemId_, 1);
    });
    BagViewUtils::onClick(root, "ok_button", [this] {
        if (!checkPhone()) return;
        // Saved before the code is tested, so a valid number is kept even when the code is refused.
        ItemController::getInstance().saveRechargePhones(phoneText());
        eng::EditBox* code = editBox(layout(), "verification");
        ItemController::getInstance().recharge(phoneText(), code ? code->getText() : std::string(), itemId_, 1);
    });
    if (eng::EditBox* phone = editBox(root, "phone")) {
        phone->addEventListener([this](eng::EditBox&, eng::EditBox::EventType type) {
            if (type == eng::EditBox::EventType::ENDED) onPhoneEnded();
        });
    }
    EventUtils::registeEventListener(kTag, "LOBBY_EVT_RECHARGE_SUCCESS", [this](Json&) { closePanel(); });
    EventUtils::registeEventListener(kTag, SHOW_TICKER, [this](Json&) {
        if (isActive()) showTicker();
    });
}

// Both listeners capture `this`, so they must go with the dialog; the shared tag removes them
// together.
void ItemRechargePanel::onDestroy() {
    EventUtils::removeAllListeners(kTag);
}

std::string ItemRechargePanel::phoneText() const {
    const eng::EditBox* phone = editBox(layout(), "phone");
    return phone ? phone->getText() : std::string();
}

// An empty box counts as invalid but raises no toast here; checkPhone asks for the missing number
// when a button is tapped.
void ItemRechargePanel::onPhoneEnded() {
    const std::string phone = phoneText();
    valid_ = StringUtil::isPhoneNumber(phone);
    if (!valid_ && !phone.empty()) DisplayUtils::showToast("请输入正确的手机号");
}

// Sets valid_ itself, so a pick after a mistyped number gets past checkPhone.
void ItemRechargePanel::setPhone(const std::string& phone) {
    if (eng::EditBox* box = editBox(layout(), "phone")) box->setText(phone);
    valid_ = true;
}

bool ItemRechargePanel::checkPhone() {
    if (valid_) return true;
    DisplayUtils::showToast(phoneText().empty() ? "请填写完整信息" : "请输入正确的手机号");
    return false;
}

// Stopping the old ticker first keeps a repeated event from running two countdowns at once. The
// count starts at 61 because tick is called right away and takes it to 60, the first number shown.
void ItemRechargePanel::showTicker() {
    time_ = 61;
    ticker_.stop();
    ticker_ = NodeEx::schedule(
        *this, [this] { tick(); }, 1.f);
    tick();
}

// At 1 the next tick shows "0S" and brings the code button back; the tick after that finds 0 and
// stops the schedule.
void ItemRechargePanel::tick() {
    if (time_ <= 0) {
        ticker_.stop();
        return;
    }
    --time_;
    BagViewUtils::show(layout(), "verification_button", time_ <= 0);
    BagViewUtils::setText(layout(), "count", std::to_string(time_) + "S");
}

void ItemRechargePanel::closePanel() {
    destroy();
}

void ItemRechargePanel::openDropDown() {
    eng::Node* root = layout();
    eng::Node* button = root->getChildByName("drop_button");
    eng::Node* phone = root->getChildByName("phone");
    if (!button || !phone) return;
    // The list spans the phone box and the button plus 6: widths of 240 and 50 give 296.
    const float width = phone->getContentSize().width + button->getContentSize().width + 6;
    Json args = {{"x", button->getPosition().x},
                 {"y", button->getPosition().y},
                 {"w", width},
                 {"h", 255},
                 {"list", *rechargePhones_}};
    // The drop-down may outlive this dialog (the back key closes the top one first).
    eng::NodeRef self = getRef();
    PanelManager::getInstance().createPanel(
        ItemDropDownListPanel::MODULE_PATH,
        [self](BasePanel& panel) {
            if (auto* dropDown = dynamic_cast<ItemDropDownListPanel*>(&panel)) {
                dropDown->setCallback([self](const std::string& phone) {
                    // When the dialog is gone the cast yields null and the pick is dropped.
                    if (auto* dialog = dynamic_cast<ItemRechargePanel*>(self.get())) dialog->setPhone(phone);
                });
            }
        },
        true, false, args);
}
