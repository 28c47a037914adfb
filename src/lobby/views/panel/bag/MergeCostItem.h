#pragma once

#include <cstdint>
#include <memory>

#include "core/Json.h"
#include "core/view/BaseNode.h"

class ItemData;

// One cost or gain of a merge: the item's icon, its name (two lines past seven characters, the
// tile then 27 points taller) and the amount for a number of merges as rich text. A cost tile
// (`showLack`) shows "held/need", the held part in orange-red while short; a gain tile the
// amount gained.
class MergeCostItem : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.MergeCostItem";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_mergeItem_item";
    static constexpr float WIDTH = 180;
    static constexpr float HEIGHT = 250;
    static constexpr int NAME_LINE = 7;

    // `amount`: a cost or gain entry {itemId, num} of the recipe.
    MergeCostItem(const Json& amount, bool showLack);
    ~MergeCostItem() override;

    void updateItemNumberLabel(int64_t times);
    const ItemData& getData() const { return *data_; }
    bool isShowLack() const { return showLack_; }
    // The amount text's runs as last drawn: {str, color}.
    const Json& getNumberRuns() const { return runs_; }

private:
    void showName();

    std::unique_ptr<ItemData> data_;
    bool showLack_;
    Json runs_ = Json::array();
};
