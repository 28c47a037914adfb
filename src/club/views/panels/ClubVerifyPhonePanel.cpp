/*
 * Runs the countdown and the code entry of the phone check. The start of the wait is read from the
 * key-value store on load, and a per-frame update works out from it whether the request button or
 * the wait sign shows. A granted request writes a new start to both the store and the open dialog,
 * so the next frame switches to the countdown. Confirming hands the typed text to the caller's
 * callback, which decides what the code is used for and when the dialog closes.
 */
#include "club/views/panels/ClubVerifyPhonePanel.h"

#include "club/config/ClubConsts.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/views/ClubViewKit.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/EditBox.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubVerifyPhonePanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

eng::KeyValueStore& store() {
    return eng::Director::getInstance()->getService<eng::KeyValueStore>();
}

}  // namespace

ClubVerifyPhonePanel::ClubVerifyPhonePanel(const Json& params)
    : BasePanel("ClubVerifyPhonePanel", options()), phoneNumber_(Record::text(params, "phoneNumber")) {}

void ClubVerifyPhonePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& params) { return std::make_unique<ClubVerifyPhonePanel>(params); });
}

// The callback is set after creation because the panel's parameters are Json, which can't carry a
// function. When no dialog of this type comes back the result is null and the callback is dropped.
ClubVerifyPhonePanel* ClubVerifyPhonePanel::open(const std::string& phoneNumber, ConfirmCallback callback) {
    auto* panel = dynamic_cast<ClubVerifyPhonePanel*>(clubCreatePanel(MODULE_PATH, Json{{"phoneNumber", phoneNumber}}));
    if (panel) panel->setConfirmCallback(std::move(callback));
    return panel;
}

void ClubVerifyPhonePanel::onLoad() {
    // Must be read before update() runs below, or a dialog reopened during a wait would offer the
    // request button.
    startTime_ = store().getIntegerForKey(VERIFY_PHONE_CODE_KEY, 0);
    if (auto* phone = dynamic_cast<eng::Label*>(clubGetChildByRoute(layout(), "bg.phone")))
        phone->setString("绑定手机:" + phoneNumber_);
    if (auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "bg.editBox")))
        box->setMaxLength(CODE_MAX_LENGTH);
    // The wait sign only looks like a button.
    if (auto* wait = dynamic_cast<eng::Widget*>(clubGetChildByRoute(layout(), "bg.btnWait")))
        wait->setTouchEnabled(false);
    if (eng::Node* b = clubGetChildByRoute(layout(), "bg.btnGetCode"))
        NodeEx::addNodeClick(*b, [this] { requestCode(); });
    if (eng::Node* b = clubGetChildByRoute(layout(), "bg.btnCancel")) NodeEx::addNodeClick(*b, [this] { destroy(); });
    if (eng::Node* b = clubGetChildByRoute(layout(), "bg.btnConfirm")) NodeEx::addNodeClick(*b, [this] { confirm(); });
    // Run once by hand so that the right button shows before the first scheduled frame.
    update();
    frame_ = layout()->scheduleUpdate([this](float) { update(); });
}

int64_t ClubVerifyPhonePanel::waitLeft() const {
    const int64_t elapsed = TimeUtils::deviceTime() - startTime_;
    // A start ahead of the clock (the clock was set back) would hold the wait far beyond a
    // minute: it is read as no wait at all.
    if (elapsed < 0 || elapsed >= WAIT_SECONDS) return 0;
    // With a start of 1000, a clock at 1025 leaves 35 seconds; from 1060 on the line above has
    // already returned 0.
    return WAIT_SECONDS - elapsed;
}

void ClubVerifyPhonePanel::update() {
    const int64_t left = waitLeft();
    eng::Node* get = clubGetChildByRoute(layout(), "bg.btnGetCode");
    eng::Node* wait = clubGetChildByRoute(layout(), "bg.btnWait");
    if (get) get->setVisible(left == 0);
    if (wait) wait->setVisible(left > 0);
    // The number is only written while the wait sign shows.
    if (left == 0) return;
    if (auto* label = dynamic_cast<eng::Label*>(clubGetChildByRoute(wait, "txt")))
        label->setString(std::to_string(left) + "秒");
}

void ClubVerifyPhonePanel::requestCode() {
    ClubManagerClubController::getInstance().getVerifyCode(clubConsts::VERIFY_CODE_TYPE::DISMISS, [self = getRef()] {
        // The store is written even if the dialog has closed meanwhile, so that a reopened one
        // still waits. The field is set only when the dialog is still there.
        const int64_t now = TimeUtils::deviceTime();
        (void)store().setIntegerForKey(VERIFY_PHONE_CODE_KEY, now);
        if (auto* panel = static_cast<ClubVerifyPhonePanel*>(self.get())) panel->startTime_ = now;
    });
}

void ClubVerifyPhonePanel::confirm() {
    auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "bg.editBox"));
    // A missing edit box reads as an empty code. An empty code is passed on too: judging it is
    // left to the callback.
    const std::string code(StringUtil::trim(box ? box->getText() : std::string()));
    if (!confirmCallback_) {
        destroy();
        return;
    }
    // The callback may close the dialog, which ends the member it is called through.
    const ConfirmCallback callback = confirmCallback_;
    callback(code, *this);
}
