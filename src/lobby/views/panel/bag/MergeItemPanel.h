#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/model/ItemMergeData.h"
#include "core/Json.h"
#include "core/view/BasePanel.h"

class MergeCostItem;

namespace eng {
class EditBox;
}

// One recipe: its costs on the left and its gains on the right, the number of merges, the
// button that finds the most the player's items allow, and the merge button (grey while the
// materials fall short). Pressing a tile shows its item's description in a bubble. Only an
// accepted amount (whole, at least 1) is ever sent.
class MergeItemPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.MergeItemPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_mergeItem_panel";

    // `args`: the recipe record.
    explicit MergeItemPanel(Json args);
    static void registerClass();

    int64_t getAmount() const { return amount_; }
    // The most merges the held items allow; costs of no positive amount set no bound.
    int64_t getMostAmount() const;
    const std::vector<MergeCostItem*>& getCostItems() const { return costItem_; }
    const std::vector<MergeCostItem*>& getGainItems() const { return gainItem_; }

protected:
    void onLoad() override;

private:
    eng::EditBox* edit() const;
    void placeTiles(const Json& entries, bool cost);
    void addBubble(MergeCostItem& tile, bool cost);
    void showBubble(MergeCostItem& tile, bool cost);
    void hideBubble();
    void takeTyped();
    void setAmount(int64_t amount);
    void updateStatus(int64_t amount);

    ItemMergeData data_;
    std::vector<MergeCostItem*> costItem_;
    std::vector<MergeCostItem*> gainItem_;
    eng::Vec2 originInfoLabelPos_;
    eng::Vec2 originInfoBgPos_;
    eng::Size originInfoBgSize_;
    int64_t amount_ = 1;
    int moves_ = 0;
};
