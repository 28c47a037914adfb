/*
 * Fills one recipe row from its own copy of the recipe: the icon and name of the first gain, then
 * one of two marks for whether a single merge is affordable.
 */
#include "lobby/views/panel/bag/MergeListItem.h"

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

MergeListItem::MergeListItem(const ItemMergeData& recipe, Json itemKey)
    : BaseNode("MergeListItem", LAYOUT_PATH), data_(recipe.serverData), itemKey_(std::move(itemKey)) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

void MergeListItem::onLoad() {
    eng::Node* root = layout();
    ItemController& store = ItemController::getInstance();
    const Json& gains = data_.getGainList();
    // A recipe with no gains skips this step and keeps the icon and name the layout came with.
    if (!gains.empty()) {
        const std::unique_ptr<ItemData> gain = store.getItemDataByInfo(gains[0]);
        BagViewUtils::setIcon(root, "icon", gain->getItemId(), 100);
        BagViewUtils::setText(root, "txt_name", gain->getItemName());
    }
    const bool enough = store.checkMergeEnough(&data_, 1);
    BagViewUtils::show(root, "enough", enough);
    BagViewUtils::show(root, "lack", !enough);
    // The click passes the address of the row's own copy, which is valid only while the row lives.
    BagViewUtils::onClick(root, "back", [this] { ItemController::getInstance().openMergePanel(&data_); });
}
