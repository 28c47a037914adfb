#pragma once

#include <cstdint>
#include <memory>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ItemData;

// Sells an amount of an item back for the item and price its configuration names. The amount
// is always whole, from 1 to the amount held: a typed fraction rounds down, text that is no
// number keeps the last amount, and the box shows the amount that would be sent.
class ItemRecyclePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.ItemRecyclePanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_recycle_panel";

    // `args`: {itemId, userGoodsId}.
    explicit ItemRecyclePanel(Json args);
    ~ItemRecyclePanel() override;
    static void registerClass();

    int64_t getRecycleCount() const { return recycleCount_; }
    ItemData* getItemData() const;

protected:
    void onLoad() override;

private:
    void takeTyped();
    void updateRecycle();

    Json key_;
    std::unique_ptr<ItemData> gainData_;
    int64_t recycleCount_ = 1;
};
