#pragma once

#include "lobby/views/panel/bag/BagItemListPanel.h"

// The merge recipes one item takes part in, two rows a row-pair, each leading to its merge
// dialog. Rebuilt when the store refreshes it after a merge.
class MergeListPanel : public BagItemListPanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.MergeListPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_mergeList_panel";

    // `args`: {itemId, userGoodsId}.
    explicit MergeListPanel(Json args);
    static void registerClass();

protected:
    void fillList(eng::ListView& list) override;
};
