#pragma once

#include "lobby/views/panel/bag/MergeResultItem.h"

// A tile of the merge failure dialog: one item used up.
class MergeFailItem : public MergeResultItem {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.MergeFailItem";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_merge_fail_item";

    MergeFailItem() : MergeResultItem("MergeFailItem", LAYOUT_PATH) {}
};
