/*
 * Shows the login button node and decides which buttons it offers, from the shell's answer about a
 * remembered switch and the platform's login type. Opening the panel builds the node through a
 * factory kept on the director, registers a one-shot listener and then asks the shell; the answer
 * comes back through the controller. Both panels are looked up on each use and may be absent.
 */
#include "common/controller/LoginPanels.h"

#include <utility>

#include "common/controller/LoginController.h"
#include "common/views/DisplayUtils.h"
#include "common/views/LoginButtonPanel.h"
#include "common/views/LoginPhoneView.h"
#include "core/manager/PanelManager.h"
#include "core/view/BasePanel.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {

// The maker of the login button the lobby puts on the director.
struct FactorySlot {
    LoginPanels::Factory factory;
};

// Null without a director or a registered slot. The pointer leads into the slot, so use it at once
// and do not keep it.
const LoginPanels::Factory* panelFactory() {
    eng::Director* director = eng::Director::getInstance();
    const FactorySlot* slot = director ? director->findService<FactorySlot>() : nullptr;
    return slot ? &slot->factory : nullptr;
}

}  // namespace

LoginPanels::~LoginPanels() {
    if (shellListener_) {
        // The shell service may be gone by the time this runs, so it is looked up and tested.
        if (auto* shell = director_.findService<VudaraService>()) shell->removeCallback(shellListener_);
    }
}

void LoginPanels::setFactory(Factory factory) {
    // A director must already exist when this is called.
    eng::Director::getInstance()->setService(std::make_unique<FactorySlot>(FactorySlot{std::move(factory)}));
}

void LoginPanels::openLoginPanel() {
    if (eng::Node* old = loginPanel_.get()) old->removeFromParent();
    // Cleared first, so that a missing factory or a null node leaves no reference to the old
    // panel.
    loginPanel_ = {};
    // The second test matters because calling an empty std::function throws.
    if (const Factory* make = panelFactory(); make && *make) {
        if (eng::Node* node = (*make)()) loginPanel_ = node->getRef();
    }
    VudaraService& shell = VudaraService::getInstance();
    // Drops a listener still waiting from an earlier opening, so reopening leaves just one.
    if (shellListener_) shell.removeCallback(shellListener_);
    shellListener_ = VudaraService::makeListener([&director = director_](const Json& message) {
        if (auto* self = director.findService<LoginController>()) self->panels().onShellMessage(message);
    });
    // Registered before the question is pushed, so that even an immediate answer is heard.
    shell.addCallBack(shellListener_);
    shell.pushMessage({{"msgType", VudaraService::MSG::ID_DCEGETCACHESTRING},
                       {"key", LoginController::SWITCH_VALUE},
                       {"gameId", VudaraService::LOBBYID}});
}

void LoginPanels::onShellMessage(const Json& message) {
    // Other shell messages pass by and leave the listener waiting.
    if (Record::toInt64(Record::field(message, "msgType")) != VudaraService::MSG::ID_DSEGETCACHESTRING) return;
    // Removing inside the shell's dispatch is safe: the service hands out copies.
    VudaraService::getInstance().removeCallback(shellListener_);
    shellListener_.reset();
    LoginButtonPanel* panel = loginPanel();
    const bool switched = !Record::text(message, "value").empty();
    if (PlatformManager::getInstance().getLoginType() == PlatformManager::LOGINTYPE_SDK) {
        if (panel) panel->showSdkLogin();
        // Without a remembered switch the channel login starts by itself, even if there is no
        // panel; after a switch the player has to start it.
        if (!switched) login_.openChannelLogin();
        return;
    }
    if (!panel) return;
    if (switched) {
        panel->showAllLoginBtn();
    } else {
        panel->showQuickLogin();
    }
}

LoginButtonPanel* LoginPanels::loginPanel() const {
    // Null when the node is gone or is of another type, so callers must test it.
    return dynamic_cast<LoginButtonPanel*>(loginPanel_.get());
}

LoginPhoneView* LoginPanels::phoneView() const {
    auto* panel = PanelManager::getInstance().getPanel(LoginPhoneView::CLASS_NAME);
    // An inactive panel counts as absent, which sends a bad-number tip to the toast instead.
    return panel && panel->isActive() ? dynamic_cast<LoginPhoneView*>(panel) : nullptr;
}

void LoginPanels::openSwitch() {
    if (LoginButtonPanel* panel = loginPanel()) panel->showAllLoginBtn();
}

void LoginPanels::openLoginPhonePanel() {
    PanelManager::getInstance().createPanel(LoginController::LOGIN_PHONE_PANEL);
}

void LoginPanels::reportBadPhone() {
    if (LoginPhoneView* view = phoneView()) {
        view->showBindTip(LoginController::BAD_PHONE_TEXT);
    } else {
        DisplayUtils::showToast(LoginController::BAD_PHONE_TEXT);
    }
}

void LoginPanels::showPhoneTicker() {
    if (LoginPhoneView* view = phoneView()) view->showTicker();
}
