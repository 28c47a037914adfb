#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ItemData;

// The merge recipes one item takes part in, two rows a row-pair, each leading to its merge
// dialog. Rebuilt when the store refreshes it after a merge.
class MergeListPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.MergeListPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_mergeList_panel";

    // `args`: {itemId, userGoodsId}.
    explicit MergeListPanel(Json args);
    ~MergeListPanel() override;
    static void registerClass();

    void updateItemList();
    ItemData* getData() const;

protected:
    void onLoad() override;

private:
    Json key_;
};
