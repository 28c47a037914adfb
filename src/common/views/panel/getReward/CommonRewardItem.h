#pragma once

#include <memory>

#include "core/view/BaseNode.h"

class ItemData;

// One cell of the reward display: the item's icon, name and amount, and the badge of an
// attire the player owns for good.
class CommonRewardItem : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "common.views.panel.getReward.CommonRewardItem";

    CommonRewardItem();
    // Holds the record and redraws the cell.
    void updateData(std::unique_ptr<ItemData> item);
    const ItemData* getItem() const { return item_.get(); }

private:
    std::unique_ptr<ItemData> item_;
};
