/*
 * Fills a reward cell's layout nodes from an item record that the cell owns; updateData() may be
 * called again to show another item.
 */
#include "common/views/panel/getReward/CommonRewardItem.h"

#include "common/config/ResConfig.h"
#include "common/controller/AttiredController.h"
#include "common/model/ItemData.h"
#include "common/views/DisplayUtils.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"

CommonRewardItem::CommonRewardItem()
    : BaseNode("CommonRewardItem", std::string(ResConfig::COMMON_LAYOUT_PATH) + "layout_common_get_rewardItem") {}

void CommonRewardItem::updateData(std::unique_ptr<ItemData> item) {
    // Stored before the layout check, so getItem() answers even when there is nothing to draw on.
    item_ = std::move(item);
    eng::Node* root = layout();
    if (!root || !item_) return;
    if (eng::Node* holder = root->getChildByName("icon")) {
        holder->removeAllChildren();
        holder->addChild(DisplayUtils::getItemIcon(item_->getItemId(), eng::Size{150, 150}));
    }
    if (auto* name = dynamic_cast<eng::Label*>(root->getChildByName("name"))) name->setString(item_->getItemName());
    if (auto* count = dynamic_cast<eng::Label*>(root->getChildByName("count"))) {
        count->setString(std::to_string(item_->getCount()));
    }
    if (eng::Node* had = root->getChildByName("had")) {
        // Set in both directions, so a cell given a new item drops the badge of the old one. A
        // timed attire shows no badge.
        had->setVisible(item_->isAttried() && AttiredController::getInstance().checkIsForever(item_->getAttiredId()));
    }
}
