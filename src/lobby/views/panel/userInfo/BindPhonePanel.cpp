/*
 * Runs the phone-binding form: the buttons read the boxes at the moment of the tap and pass the
 * texts to UserInfoController, which answers through showBindTip and showTicker. During the
 * countdown the code button gives way to the remaining seconds, and tick brings it back at zero.
 */
#include "lobby/views/panel/userInfo/BindPhonePanel.h"

#include "common/model/ItemData.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "engine/ui/EditBox.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"

// Anything but an array counts as no rewards.
BindPhonePanel::BindPhonePanel(const Json& rewards)
    : BasePanel("BindPhonePanel", UserInfoDialogs::dialogOptions(LAYOUT_PATH)),
      rewards_(rewards.is_array() ? rewards : Json::array()) {}

void BindPhonePanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& args) { return std::make_unique<BindPhonePanel>(args); });
}

std::string BindPhonePanel::editText(const char* name) const {
    auto* box = layout() ? dynamic_cast<eng::EditBox*>(layout()->getChildByName(name)) : nullptr;
    return box ? box->getText() : std::string();
}

void BindPhonePanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    UserInfoController& info = UserInfoController::getInstance();
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* code = root->getChildByName("btn_code"))
        NodeEx::addNodeClick(*code, [this, &info] { info.getPhoneMsgCode(editText("edit_phone")); });
    if (eng::Node* bind = root->getChildByName("btn_bind"))
        NodeEx::addNodeClick(*bind, [this, &info] { info.bindPhone(editText("edit_phone"), editText("edit_code")); });
    if (auto* phone = dynamic_cast<eng::EditBox*>(root->getChildByName("edit_phone"))) {
        phone->addEventListener([this](eng::EditBox& box, eng::EditBox::EventType type) {
            if (type == eng::EditBox::EventType::ENDED)
                showBindTip(StringUtil::isPhoneNumber(box.getText()) ? "" : BAD_PHONE_TEXT);
            else if (type == eng::EditBox::EventType::BEGAN)
                showBindTip("");
        });
    }
    UserInfoDialogs::showRewards(root, UserInfoDialogs::itemsOf(rewards_));
}

void BindPhonePanel::showBindTip(const std::string& text) {
    UserInfoDialogs::setText(layout(), "tips1", text);
    UserInfoDialogs::setShown(layout(), "tips1", true);
}

void BindPhonePanel::showTicker() {
    if (!layout()) return;
    // One more than the seconds to show, because the direct tick() below takes one off at once: 61
    // becomes 60, the label reads 60s and the code button disappears without waiting for the first
    // second.
    count_ = RESEND_SECONDS + 1;
    // A countdown still running is stopped first, or two tickers would lower count_ together and
    // it would run at double speed.
    ticker_.stop();
    ticker_ = NodeEx::schedule(
        *layout(), [this] { tick(); }, 1.f);
    tick();
}

void BindPhonePanel::tick() {
    // The step from 1 to 0 hides the time and shows the code button; the ticker stops one step
    // later, when it finds 0, and count_ rests at -1. Both values mean that a code may be asked
    // for.
    if (count_ <= 0) ticker_.stop();
    --count_;
    UserInfoDialogs::setShown(layout(), "time", count_ > 0);
    if (count_ > 0) UserInfoDialogs::setText(layout(), "time", std::to_string(count_) + "s");
    UserInfoDialogs::setShown(layout(), "btn_code", count_ <= 0);
}
