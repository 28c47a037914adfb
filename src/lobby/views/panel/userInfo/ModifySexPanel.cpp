/*
 * Lets the player pick a sex and sends it to UserInfoController. The constructor takes the current
 * value, onLoad puts it on the radio group, group events keep choice_ up to date, and the confirm
 * click sends what choice_ holds at that moment.
 */
#include "lobby/views/panel/userInfo/ModifySexPanel.h"

#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "engine/ui/RadioButtonGroup.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"

ModifySexPanel::ModifySexPanel() : BasePanel("ModifySexPanel", UserInfoDialogs::dialogOptions(LAYOUT_PATH)) {
    const UserData* user = LoginController::getInstance().getCurUser();
    // Without a current user, or with a stored value other than 1, the choice starts at 0, so it
    // is a usable radio index either way.
    choice_ = user && user->getSex() == 1 ? 1 : 0;
}

void ModifySexPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<ModifySexPanel>(); });
}

void ModifySexPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (auto* group = dynamic_cast<eng::RadioButtonGroup*>(root->getChildByName("toggleContainer"))) {
        group->setSelectedButtonWithoutEvent(choice_);
        group->addEventListener([this](eng::RadioButton&, int index) { choice_ = index; });
    }
    if (eng::Node* confirm = root->getChildByName("confirmbtn"))
        NodeEx::addNodeClick(*confirm, [this] { UserInfoController::getInstance().modifySex(choice_); });
}
