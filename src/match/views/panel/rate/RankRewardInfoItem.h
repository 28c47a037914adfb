#pragma once

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One award tier of the award table: a medal row for the places 1 to 3 held alone, else the
// band "第a-b名", then the tier's awards left to right once their configurations are there.
// Main thread only.
class RankRewardInfoItem : public BaseNode {
public:
    static constexpr const char* SPECIAL_LAYOUT = "layout_rateMatch_rewardInfo_special";
    static constexpr const char* NORMAL_LAYOUT = "layout_rateMatch_rewardInfo_normal";
    static constexpr float WIDTH = 800;
    static constexpr float HEIGHT = 96;
    static constexpr float ICON_SIZE = 60;
    static constexpr float GROUP_GAP = 70;

    // {ranks [first, last], awards [{itemId, amount}]}.
    explicit RankRewardInfoItem(const Json& tier);

    // The place a tier shows as a medal: its one place of 1 to 3, else 0.
    static int specialPlace(const Json& tier);
    // "第a-b名" for a pair of places; empty text for any other list.
    static std::string bandText(const Json& tier);

private:
    void showAwards(const Json& awards);
};
