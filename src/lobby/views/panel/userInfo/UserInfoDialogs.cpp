/*
 * Gives the user info dialogs common panel options, null-tolerant setters and reward display. Item
 * amounts go through itemsOf to become records, and slotOf then matches each record's name to a
 * numbered layout node.
 */
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/manager/PanelManager.h"
#include "engine/draw/Label.h"
#include "lobby/config/LobbyResConfig.h"
#include "record/Record.h"

PanelOptions UserInfoDialogs::dialogOptions(const char* layoutPath) {
    PanelOptions o;
    o.layoutPath = layoutPath;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// An amount whose lookup gives null is dropped, so the result can be shorter than the input but
// holds no null; the display loops below rely on that and dereference without a check.
std::vector<std::unique_ptr<ItemData>> UserInfoDialogs::itemsOf(const Json& amounts) {
    std::vector<std::unique_ptr<ItemData>> out;
    const ItemController& items = ItemController::getInstance();
    for (const Json& amount : Record::asList(amounts)) {
        if (auto item = items.getItemDataByInfo(amount)) out.push_back(std::move(item));
    }
    return out;
}

int UserInfoDialogs::slotOf(const std::string& itemName) {
    if (itemName == "元宝") return 1;
    if (itemName == "金币") return 2;
    return 0;
}

// A null root, an unknown path or a node that is not a Label is skipped silently.
void UserInfoDialogs::setText(eng::Node* root, const std::string& path, const std::string& text) {
    if (auto* label = root ? dynamic_cast<eng::Label*>(root->getChildByPath(path)) : nullptr) label->setString(text);
}

void UserInfoDialogs::setShown(eng::Node* root, const std::string& path, bool shown) {
    if (eng::Node* node = root ? root->getChildByPath(path) : nullptr) node->setVisible(shown);
}

void UserInfoDialogs::showRewards(eng::Node* root, const std::vector<std::unique_ptr<ItemData>>& rewards) {
    for (const auto& reward : rewards) {
        const int slot = slotOf(reward->getItemName());
        // Slots without a reward stay as the layout has them; nothing is hidden here.
        eng::Node* node = slot && root ? root->getChildByName("reward" + std::to_string(slot)) : nullptr;
        if (!node) continue;
        setText(node, "lab", reward->getItemName() + "*" + std::to_string(reward->getCount()));
        node->setVisible(true);
    }
}

void UserInfoDialogs::showRewardCounts(eng::Node* group, const std::vector<std::unique_ptr<ItemData>>& rewards) {
    for (const auto& reward : rewards) {
        // A reward of 5 "金币" writes "5" to "item2/num".
        if (const int slot = slotOf(reward->getItemName()))
            setText(group, "item" + std::to_string(slot) + "/num", std::to_string(reward->getCount()));
    }
}
