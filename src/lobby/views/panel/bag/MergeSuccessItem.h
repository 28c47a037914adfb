#pragma once

#include "lobby/views/panel/bag/MergeResultItem.h"

// A tile of the merge success dialog: one item gained.
class MergeSuccessItem : public MergeResultItem {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.MergeSuccessItem";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_merge_success_item";

    MergeSuccessItem() : MergeResultItem("MergeSuccessItem", LAYOUT_PATH) {}
};
