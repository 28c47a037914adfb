/*
 * Lets the player pick a head picture from numbered slots, the last of which, WECHAT_SLOT, stands
 * for the WeChat picture. onLoad wires the slots and selects the one in use; each tap moves the
 * check mark through updateHeadImg, which also swaps the use button for the grey one when the
 * selected head is already worn. useSelected then sends the choice to UserInfoController.
 */
#include "lobby/views/panel/userInfo/ModifyHeadPanel.h"

#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/HeadController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"

namespace {

std::string slotName(int slot) {
    return "head_" + std::to_string(slot);
}

}  // namespace

ModifyHeadPanel::ModifyHeadPanel() : BasePanel("ModifyHeadPanel", UserInfoDialogs::dialogOptions(LAYOUT_PATH)) {}

void ModifyHeadPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<ModifyHeadPanel>(); });
}

// Finds the slot by comparing the user's head with the configured urls; the matching entry's id is
// the slot number. No user, no head or an unknown url all give WECHAT_SLOT.
int ModifyHeadPanel::getHeadIndex() {
    const UserData* user = LoginController::getInstance().getCurUser();
    const std::string head = user ? user->getHead().value_or("") : "";
    if (head.empty()) return WECHAT_SLOT;
    for (const auto& config : HeadController::getInstance().getHeadConfig()) {
        if (config.url == head) return config.id;
    }
    return WECHAT_SLOT;
}

void ModifyHeadPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* gray = root->getChildByName("btn_gray"))
        NodeEx::addNodeClick(
            *gray, [] {}, true, true);
    if (eng::Node* use = root->getChildByName("btn_use")) NodeEx::addNodeClick(*use, [this] { useSelected(); });
    for (int slot = 1; slot <= WECHAT_SLOT; ++slot) {
        if (eng::Node* node = root->getChildByName(slotName(slot)))
            NodeEx::addNodeClick(*node, [this, slot] { updateHeadImg(slot); });
    }
    initHeadImg();
    updateHeadImg(getHeadIndex(), true);
}

void ModifyHeadPanel::initHeadImg() {
    eng::Node* holder = layout()->getChildByPath(slotName(WECHAT_SLOT) + "/head");
    if (!holder) return;
    holder->removeAllChildren();
    const UserData* user = LoginController::getInstance().getCurUser();
    // WECHAT_SLOT is also the answer for no user and for an empty head, so both are ruled out
    // here; that is what allows getHead() to be dereferenced below. In those cases, and when a
    // configured head is worn, the stock picture is shown.
    const bool ownHead = getHeadIndex() == WECHAT_SLOT && user && !user->getHead().value_or("").empty();
    ResManager::SpriteOptions options;
    options.size = eng::Size{OWN_HEAD_SIZE, OWN_HEAD_SIZE};
    const std::string picture =
        ownHead ? *user->getHead() : std::string(LobbyResConfig::LOBBY_USERINFO_PATH) + "head_weixin.png";
    std::unique_ptr<eng::Sprite> sprite = ResManager::getInstance().loadSprite(picture, options);
    sprite->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
    holder->addChild(std::move(sprite)).setName("headSprite");
}

void ModifyHeadPanel::updateHeadImg(int slot, bool first) {
    eng::Node* root = layout();
    if (!root || slot < 1 || slot > WECHAT_SLOT) return;
    // The old mark goes before the new one is set, so tapping the selected slot again leaves it
    // checked. A selected_ of 0 means that no slot has been chosen yet.
    if (selected_) UserInfoDialogs::setShown(root, slotName(selected_) + "/checked", false);
    selected_ = slot;
    UserInfoDialogs::setShown(root, slotName(slot) + "/checked", true);
    // Marks the head worn when the panel opened; later taps move the check mark but not this one.
    if (first) UserInfoDialogs::setShown(root, slotName(slot) + "/head_used", true);
    const bool inUse = slot == getHeadIndex();
    UserInfoDialogs::setShown(root, "btn_use", !inUse);
    UserInfoDialogs::setShown(root, "btn_gray", inUse);
}

void ModifyHeadPanel::useSelected() {
    UserInfoController& info = UserInfoController::getInstance();
    if (selected_ == WECHAT_SLOT) {
        const UserData* user = LoginController::getInstance().getCurUser();
        // Without a bound WeChat account there is no picture to use, so the binding is opened in
        // place of this panel. The return keeps the code below from running after destroy().
        if (user && !user->isBindWechat()) {
            info.openBindWechat();
            destroy();
            return;
        }
        info.modifyHeadImage();
        return;
    }
    // A slot without a configured head sends nothing.
    if (const auto* config = HeadController::getInstance().headOf(selected_)) info.modifyHeadImage(config->url);
}
