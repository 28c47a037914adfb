#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ItemData;
namespace eng {
class Node;
}

// What the profile, binding and register dialogs share: their panel options and the reward
// slots ("元宝" in slot 1, "金币" in slot 2; rewards of any other name are not shown).
class UserInfoDialogs {
public:
    // A dialog-level, single-instance panel over that layout, not closed by a tap outside.
    static PanelOptions dialogOptions(const char* layoutPath);
    // The item records of a list of item amounts as the controller hands them over.
    static std::vector<std::unique_ptr<ItemData>> itemsOf(const Json& amounts);
    // 1 or 2 for the item names with a slot, 0 for the others.
    static int slotOf(const std::string& itemName);
    // The binding dialogs: "rewardN" shows "name*count" in its "lab"; later rewards of one
    // name overwrite earlier ones.
    static void showRewards(eng::Node* root, const std::vector<std::unique_ptr<ItemData>>& rewards);
    // The register dialog: only the count, in "num" of "itemN" under `group`.
    static void showRewardCounts(eng::Node* group, const std::vector<std::unique_ptr<ItemData>>& rewards);
    static void setText(eng::Node* root, const std::string& path, const std::string& text);
    static void setShown(eng::Node* root, const std::string& path, bool shown);
};
