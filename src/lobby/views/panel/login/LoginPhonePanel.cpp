/*
 * Takes a phone number and a code and hands both to the login controller, with a tip line for
 * number errors and a countdown that swaps the get-code button for a grey one. Clicks read the
 * boxes at that moment. The countdown begins when showTicker is called, not on the click itself.
 */
#include "lobby/views/panel/login/LoginPhonePanel.h"

#include "common/controller/LoginController.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"

namespace {

PanelOptions phoneOptions() {
    PanelOptions options;
    options.layoutPath = LoginPhonePanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_1;
    return options;
}

}  // namespace

LoginPhonePanel::LoginPhonePanel() : BasePanel("LoginPhonePanel", phoneOptions()) {}

void LoginPhonePanel::registerClass() {
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json&) -> std::unique_ptr<BasePanel> { return std::make_unique<LoginPhonePanel>(); });
}

eng::Node* LoginPhonePanel::child(const char* name) const {
    return layout() ? layout()->getChildByName(name) : nullptr;
}

eng::EditBox* LoginPhonePanel::telEditBox() const {
    return dynamic_cast<eng::EditBox*>(child("telEditBox"));
}

eng::EditBox* LoginPhonePanel::codeEditBox() const {
    return dynamic_cast<eng::EditBox*>(child("codeEditBox"));
}

std::string LoginPhonePanel::textOf(eng::EditBox* box) const {
    // A missing box reads as empty text, which is then what the controller receives.
    return box ? box->getText() : std::string();
}

void LoginPhonePanel::onLoad() {
    if (eng::Node* tip = child("tips1")) tip->setVisible(false);
    if (eng::Node* grey = child("btn_grey")) grey->setVisible(false);
    if (eng::Node* code = child("btn_code")) {
        NodeEx::addNodeClick(*code, [this] { LoginController::getInstance().getPhoneCode(textOf(telEditBox())); });
    }
    if (eng::Node* login = child("btn_login")) {
        NodeEx::addNodeClick(
            *login, [this] { LoginController::getInstance().authPhone(textOf(telEditBox()), textOf(codeEditBox())); });
    }
    if (eng::Node* close = child("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::EditBox* tel = telEditBox()) {
        tel->addEventListener([this](eng::EditBox& box, eng::EditBox::EventType type) {
            // Starting to type empties the tip. Leaving the box sets it again: empty for a valid
            // number, the error text otherwise.
            if (type == eng::EditBox::EventType::BEGAN) showBindTip();
            if (type == eng::EditBox::EventType::ENDED)
                showBindTip(StringUtil::isPhoneNumber(box.getText()) ? std::string() : LoginController::BAD_PHONE_TEXT);
        });
    }
}

void LoginPhonePanel::showBindTip(const std::string& text) {
    eng::Node* tip = child("tips1");
    if (!tip) return;
    if (auto* label = dynamic_cast<eng::Label*>(tip)) label->setString(text);
    // The tip is made visible even for an empty text; clearing it means showing an empty label.
    tip->setVisible(true);
}

void LoginPhonePanel::showTicker() {
    // One more than the countdown, because the tick below takes one off at once: 61 becomes 60, so
    // "60S" is the first text shown.
    remaining_ = kCountdownSeconds + 1;
    ticker_ = schedule([this](float) { tick(); }, 1.f);
    tick();
}

void LoginPhonePanel::tick() {
    // The call that reaches 0 has already brought the get-code button back; the next one lands
    // here and stops the timer.
    if (remaining_ <= 0) {
        ticker_.cancel();
        return;
    }
    --remaining_;
    // From 60 to 1 the grey button shows; at 0 it is hidden and the get-code button returns.
    const bool counting = remaining_ > 0;
    if (eng::Node* grey = child("btn_grey")) {
        grey->setVisible(counting);
        if (auto* label = dynamic_cast<eng::Label*>(grey->getChildByName("txt")))
            label->setString(std::to_string(remaining_) + "S");
    }
    if (eng::Node* code = child("btn_code")) code->setVisible(!counting);
}
