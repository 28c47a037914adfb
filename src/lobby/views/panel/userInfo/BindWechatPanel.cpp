/*
 * Offers the WeChat binding with its rewards: onLoad wires the close and bind buttons, and the
 * bind tap goes straight to UserInfoController. The panel keeps no state of the binding and stays
 * open after the tap until something closes it.
 */
#include "lobby/views/panel/userInfo/BindWechatPanel.h"

#include "common/model/ItemData.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"

// Arguments of another kind than an array are replaced by an empty one, so onLoad can hand
// rewards_ on as a list.
BindWechatPanel::BindWechatPanel(const Json& rewards)
    : BasePanel("BindWechatPanel", UserInfoDialogs::dialogOptions(LAYOUT_PATH)),
      rewards_(rewards.is_array() ? rewards : Json::array()) {}

void BindWechatPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& args) { return std::make_unique<BindWechatPanel>(args); });
}

void BindWechatPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* bind = root->getChildByName("bindBtn"))
        NodeEx::addNodeClick(*bind, [] { UserInfoController::getInstance().openWechat(false); });
    UserInfoDialogs::showRewards(root, UserInfoDialogs::itemsOf(rewards_));
}
