/*
 * Runs the registration dialog: it suggests a random name, lets the player switch between two
 * preset characters and sends name, sex and avatar to UserInfoController. select keeps the sex and
 * head nodes on one shared choice_, and confirm maps that choice to an entry of CHOICES. The back
 * key goes off at construction and on again in both onDestroy and the destructor, so
 * setBackKeyEnable(true) can run twice for one dialog.
 */
#include "lobby/views/panel/userInfo/RegisterPanel.h"

#include "common/controller/FuncOpenCheck.h"
#include "common/model/ItemData.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "engine/ui/EditBox.h"
#include "lobby/controller/HeadController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"

// Rewards that are not an array become an empty one, so updateWechatReward then has nothing to
// write.
RegisterPanel::RegisterPanel(const Json& rewards)
    : BasePanel("RegisterPanel", UserInfoDialogs::dialogOptions(LAYOUT_PATH)),
      rewards_(rewards.is_array() ? rewards : Json::array()) {
    SceneManager::getInstance().setBackKeyEnable(false);
}

RegisterPanel::~RegisterPanel() {
    // Also when the dialog goes before it ever loaded: the back key must not stay off.
    if (SceneManager* scenes = SceneManager::find()) scenes->setBackKeyEnable(true);
}

void RegisterPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) { return std::make_unique<RegisterPanel>(args); });
}

// Keeps a null for a missing node, so position 0 stays the node ending in "1" and position 1 the
// one ending in "2". The layout is read unchecked: call this once it is loaded.
std::vector<eng::Node*> RegisterPanel::pair(const char* prefix) const {
    eng::Node* root = layout();
    return {root->getChildByName(std::string(prefix) + "1"), root->getChildByName(std::string(prefix) + "2")};
}

void RegisterPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    UserInfoController& info = UserInfoController::getInstance();
    auto* name = dynamic_cast<eng::EditBox*>(root->getChildByName("nameEditBox"));
    if (name) name->setText(info.getRandomName());
    if (eng::Node* confirmButton = root->getChildByName("btn_confirm"))
        NodeEx::addNodeClick(*confirmButton, [this] { confirm(); });
    if (eng::Node* rand = root->getChildByName("btn_rand")) {
        NodeEx::addNodeClick(*rand, [ref = name ? name->getRef() : eng::NodeRef()] {
            if (auto* box = dynamic_cast<eng::EditBox*>(ref.get()))
                box->setText(UserInfoController::getInstance().getRandomName());
        });
    }
    if (eng::Node* wechat = root->getChildByName("btn_wechat"))
        NodeEx::addNodeClick(*wechat, [] { UserInfoController::getInstance().openWechat(true); });
    // A sex node and a head node of the same number do the same thing: "sex2" and "head2" both
    // call select(2), so the two rows cannot disagree.
    for (int choice : {1, 2}) {
        for (const char* prefix : {"sex", "head"}) {
            if (eng::Node* node = root->getChildByName(prefix + std::to_string(choice)))
                NodeEx::addNodeClick(*node, [this, choice] { select(choice); });
        }
    }
    const bool wechatOffered = !PlatformManager::getInstance().isIOSReview() &&
                               FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::WECHAT_BIND);
    if (!wechatOffered) {
        UserInfoDialogs::setShown(root, "btn_wechat", false);
        UserInfoDialogs::setShown(root, "bind_reward", false);
        if (eng::Node* confirmButton = root->getChildByName("btn_confirm")) confirmButton->setPositionX(0);
    }
    // choice_ is still 0 here, so this call gets past the equality check in select and draws both
    // rows of marks.
    select(1);
    updateWechatReward(UserInfoDialogs::itemsOf(rewards_));
}

void RegisterPanel::onDestroy() {
    printLog("RegisterPanel", "register panel closed");
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_REGISTER_CLOSE);
    if (SceneManager* scenes = SceneManager::find()) scenes->setBackKeyEnable(true);
}

void RegisterPanel::select(int choice) {
    if (choice == choice_) return;
    choice_ = choice;
    // Choices count from 1 and node positions from 0, so choice 2 marks position 1.
    updateSelectedIcon(pair("sex"), choice - 1);
    updateSelectedIcon(pair("head"), choice - 1);
}

void RegisterPanel::updateSelectedIcon(const std::vector<eng::Node*>& nodes, int index) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (eng::Node* mark = nodes[i] ? nodes[i]->getChildByName("selected") : nullptr)
            mark->setVisible(static_cast<int>(i) == index);
    }
}

void RegisterPanel::updateWechatReward(const std::vector<std::unique_ptr<ItemData>>& rewards) {
    if (!layout()) return;
    UserInfoDialogs::showRewardCounts(layout()->getChildByName("bind_reward"), rewards);
}

void RegisterPanel::confirm() const {
    // Choice 2 takes entry 1, sex 1 with head 4; any other value takes entry 0, sex 0 with head 2.
    // A head that is not found sends an empty avatar, a missing edit box an empty name.
    const Choice& choice = CHOICES[choice_ == 2 ? 1 : 0];
    const auto* head = HeadController::getInstance().headOf(choice.headId);
    auto* box = dynamic_cast<eng::EditBox*>(layout()->getChildByName("nameEditBox"));
    UserInfoController::getInstance().requestRegister(
        {{"name", box ? box->getText() : std::string()}, {"sex", choice.sex}, {"avatar", head ? head->url : ""}});
}
