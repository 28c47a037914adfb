/*
 * Shows one item record in a refillable tile: updateData takes over the record and writes its
 * icon, name and count into the layout.
 */
#include "lobby/views/panel/bag/MergeResultItem.h"

#include "common/model/ItemData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

MergeResultItem::MergeResultItem(std::string clsName, const std::string& layoutPath)
    : BaseNode(std::move(clsName), layoutPath) {
    setContentSize({WIDTH, HEIGHT});
}

MergeResultItem::~MergeResultItem() = default;

void MergeResultItem::updateData(std::unique_ptr<ItemData> data) {
    data_ = std::move(data);
    // After a null record getData returns null and the layout is left untouched.
    if (!data_) return;
    BagViewUtils::setIcon(layout(), "icon", data_->getItemId(), 150);
    BagViewUtils::setText(layout(), "name", data_->getItemName());
    BagViewUtils::setText(layout(), "count", std::to_string(data_->getCount()));
}
