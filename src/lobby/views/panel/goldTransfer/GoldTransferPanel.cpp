/*
 * Lists the accounts whose gold can be moved and keeps the list in step with the controller's
 * data. Loading prepares the list, the deadline and the buttons, fills the rows once and then
 * listens for the update event, which runs the same fill again. Rows are found by transfer id, so
 * a repeated update changes them in place. Rewards and alert answers arrive through callbacks that
 * hold a ref to the panel.
 */
#include "lobby/views/panel/goldTransfer/GoldTransferPanel.h"

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/LoginController.h"
#include "common/model/ItemData.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/panel/goldTransfer/GoldTransferItem.h"
#include "names/LobbyEventConfig.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = GoldTransferPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// Without a current user this is false, as it is once WeChat is bound or while the bind function
// is closed.
bool wechatBindWanted() {
    const UserData* user = LoginController::getInstance().getCurUser();
    return user && !user->isBindWechat() && FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::WECHAT_BIND);
}

}  // namespace

GoldTransferPanel::GoldTransferPanel() : BasePanel("GoldTransferPanel", options()) {}

void GoldTransferPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) { return std::make_unique<GoldTransferPanel>(); });
}

std::string GoldTransferPanel::deadlineText(int64_t deadline) {
    // "YYYY-MM-DD hh:mm:ss", rebuilt part by part with the minutes and seconds dropped.
    const std::string t = TimeUtils::getServerTimeFormat(deadline);
    // The hour ends at index 13, so a shorter text is returned as it came; substr would throw on a
    // start beyond the end. Minutes are cut, not rounded: 18:45:59 gives "18点".
    if (t.size() < 13) return t;
    return t.substr(0, 4) + "年" + t.substr(5, 2) + "月" + t.substr(8, 2) + "日" + t.substr(11, 2) + "点";
}

void GoldTransferPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (auto* list = dynamic_cast<eng::ListView*>(root->getChildByPath("gt_layout/gt_scroll_view"))) {
        // The list must be cleared before updateItem adds rows, since goldTransferItems keeps
        // plain pointers to them and clearing afterwards would leave those dangling.
        list->removeAllItems();
        list->setItemsMargin(ROW_PITCH);
    }
    if (const GoldTransferData* data = GoldTransferController::getInstance().getGTData()) {
        if (auto deadline = data->getDeadline()) {
            if (auto* label = dynamic_cast<eng::Label*>(root->getChildByPath("gt_layout/gt_rule5")))
                label->setString(deadlineText(*deadline));
        }
    }
    if (eng::Node* lantern = root->getChildByName("gt_lantern")) NodeEx::addNodeClick(*lantern, [this] { destroy(); });
    if (eng::Node* bind = root->getChildByPath("bindnode/btn_wechat"))
        NodeEx::addNodeClick(*bind, [] { UserInfoController::getInstance().openWechat(false); });
    // Data that is already there is shown at once, without waiting for an event.
    updateItem();
    EventUtils::registeEventListener(getClsName(), LobbyEventConfig::LOBBY_EVT_UPDATE_GOLD_TRANSFER_INFO,
                                     [this](Json&) { updateItem(); });
}

void GoldTransferPanel::onDestroy() {
    // The listener captures `this`, so it has to go before the panel does. Listeners are removed
    // by class name, the key they were registered under.
    EventUtils::removeAllListeners(getClsName());
}

void GoldTransferPanel::updateItem() {
    eng::Node* root = layout();
    const GoldTransferData* data = GoldTransferController::getInstance().getGTData();
    // With no data yet, the bind block and the no-wealth alert are left alone too.
    if (!root || !data) return;
    auto* list = dynamic_cast<eng::ListView*>(root->getChildByPath("gt_layout/gt_scroll_view"));
    for (int id : data->getTransferIds()) {
        auto held = goldTransferItems.find(id);
        if (held != goldTransferItems.end()) {
            held->second->updateInfo(*data);
        } else if (list) {
            auto& row =
                static_cast<GoldTransferItem&>(list->pushBackCustomItem(std::make_unique<GoldTransferItem>(*data, id)));
            // The list owns the row; the map only points to it, so that the next update finds it
            // by id.
            goldTransferItems[id] = &row;
        }
    }
    const bool bindWanted = wechatBindWanted();
    if (eng::Node* bind = root->getChildByName("bindnode")) bind->setVisible(bindWanted);
    if (bindWanted) {
        // The reply may come after the panel has closed, so the callback holds a ref and checks it
        // instead of capturing `this`.
        UserInfoController::getInstance().getWechatReward([ref = getRef()](const auto& rewards) {
            if (auto* self = dynamic_cast<GoldTransferPanel*>(ref.get())) self->updateWechatReward(rewards);
        });
    }
    const UserData* user = LoginController::getInstance().getCurUser();
    // A player who has not bound WeChat gets no alert here, even with no ids.
    if (data->getTransferIds().empty() && user && user->isBindWechat()) {
        DisplayUtils::openAlert(NO_WEALTH_TEXT, "确定", [ref = getRef()] {
            if (auto* self = dynamic_cast<GoldTransferPanel*>(ref.get())) self->destroy();
        });
    }
}

void GoldTransferPanel::updateWechatReward(const std::vector<std::unique_ptr<ItemData>>& rewards) {
    eng::Node* root = layout();
    // A panel that is closing still exists, so the ref alone would let a late reply through.
    if (!root || isClosing()) return;
    for (const auto& reward : rewards) {
        const std::string name = reward->getItemName();
        const char* slot = name == "元宝"   ? "bindnode/bind_reward/item1/num"
                           : name == "金币" ? "bindnode/bind_reward/item2/num"
                                            : nullptr;
        // Rewards are matched by their shown name, and one with no slot in the block is skipped.
        if (!slot) continue;
        if (auto* label = dynamic_cast<eng::Label*>(root->getChildByPath(slot)))
            label->setString(std::to_string(reward->getCount()));
    }
}
