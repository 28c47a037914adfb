#pragma once

#include "common/model/ItemMergeData.h"
#include "core/Json.h"
#include "core/view/BaseNode.h"

// One recipe row of the recipe list (338 by 152 points): the first gain's icon and name and
// whether the player's items allow one merge, decided once when the row is built.
class MergeListItem : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.MergeListItem";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_mergeData_item";
    static constexpr float WIDTH = 338;
    static constexpr float HEIGHT = 152;

    // Keeps a copy of the recipe, so the row never refers to a record the store dropped.
    MergeListItem(const ItemMergeData& recipe, Json itemKey);
    const ItemMergeData& getData() const { return data_; }

protected:
    void onLoad() override;

private:
    ItemMergeData data_;
    Json itemKey_;
};
