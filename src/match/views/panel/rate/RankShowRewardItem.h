#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One award of the rank-award popup: its amount at once, its name and icon once the item's
// configuration is there. Main thread only.
class RankShowRewardItem : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_rateMatch_showReward_item";
    static constexpr float ICON_SIZE = 150;

    RankShowRewardItem();
    // {itemId, num (or amount)}.
    void updateData(const Json& award);
    // Name and icon from the item's known configuration; nothing while it is unknown.
    void showConfig(int itemId);

private:
    int itemId_ = -1;
};
