/*
 * Wires the settings layout to the controllers that own each setting. The panel holds no setting
 * itself: boxes and voice buttons read their state from the audio manager and the setting
 * controller on load and write changes straight back. The other buttons each call one controller
 * or platform action, and the current user supplies the name and head.
 */
#include "lobby/views/panel/setting/LobbySetPanel.h"

#include "common/controller/LoginController.h"
#include "common/controller/UploadController.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "engine/draw/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/RadioButtonGroup.h"
#include "lobby/controller/SettingController.h"
#include "lobby/views/common/LobbyHead.h"
#include "platform/PlatformManager.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = LobbySetPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// A box that flips its switch and then shows the switch as it now stands.
void bindSwitch(eng::Node* node, bool (*isOn)(), void (*set)(bool)) {
    // The switch is reached through two plain functions, so music and sound share this code.
    auto* box = dynamic_cast<eng::CheckBox*>(node);
    if (!box) return;
    box->setSelected(isOn());
    box->addEventListener([box, isOn, set](eng::CheckBox&, eng::CheckBox::EventType) {
        set(!isOn());
        // The state is read back instead of taken from the box, so the box shows what the switch
        // really holds even if the set changed nothing.
        box->setSelected(isOn());
    });
}

}  // namespace

LobbySetPanel::LobbySetPanel() : BasePanel("LobbySetPanel", options()) {}

void LobbySetPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<LobbySetPanel>(); });
}

void LobbySetPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    // A button missing from the layout is skipped, and the others still get bound.
    const auto click = [root](const char* name, std::function<void()> fn) {
        if (eng::Node* n = root->getChildByName(name)) NodeEx::addNodeClick(*n, std::move(fn));
    };
    click("close", [this] { destroy(); });
    click("btn_switch", [] { LoginController::getInstance().switchAccount(); });
    click("btn_exit", [] { PlatformManager::getInstance().exitGame(); });
    click("btn_clean", [] {
        SettingController::getInstance().clearCache();
        DisplayUtils::showToast(CLEANED_TEXT);
    });
    click("btn_upload", [] { UploadController::getInstance().uploadLogFile(); });
    // The counter is a member, so the count of taps belongs to this panel.
    if (eng::Node* title = root->getChildByName("title")) taps_.attach(*title);
    bindSwitches(*root);
    showPlayer(*root);
}

void LobbySetPanel::bindSwitches(eng::Node& root) {
    if (auto* voice = dynamic_cast<eng::RadioButtonGroup*>(root.getChildByName("soundType"))) {
        // The present choice is shown without raising the event, so opening the dialog doesn't
        // write the setting back. The button's index is itself the audio type, so the order of the
        // buttons in the group must match the type values.
        voice->setSelectedButtonWithoutEvent(SettingController::getInstance().getAudioType());
        voice->addEventListener(
            [](eng::RadioButton&, int index) { SettingController::getInstance().setAudioType(index); });
    }
    bindSwitch(root.getChildByName("music"), &AudioManager::isPlayMusic, &AudioManager::setPlayMusic);
    bindSwitch(root.getChildByName("sound"), &AudioManager::isPlayEffect, &AudioManager::setPlayEffect);
}

void LobbySetPanel::showPlayer(eng::Node& root) {
    const UserData* user = LoginController::getInstance().getCurUser();
    // With no current user the laid-out name and head stay.
    if (!user) return;
    if (auto* name = dynamic_cast<eng::Label*>(root.getChildByName("txt_name"))) name->setString(user->getName());
    // A user without a head or a frame is passed on with an empty string in its place.
    if (eng::Node* head = root.getChildByName("head"))
        LobbyHead::fill(*head, user->getHead().value_or(""), user->getHeadFrame().value_or(""), HEAD_SIZE, FRAME_SIZE);
}
