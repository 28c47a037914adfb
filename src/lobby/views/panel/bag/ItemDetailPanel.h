#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class ItemData;

// The detail of one item: icon, name, description, amount, validity, the recycle price (or a
// month card's equip time) and up to three buttons, use (or equip), merge and recycle,
// packed from the right into the layout's three slots. Follows the item's change event.
class ItemDetailPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.ItemDetailPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_item_detail_panel";

    // `args`: {itemId, userGoodsId, showReal}.
    explicit ItemDetailPanel(Json args);
    static void registerClass();

    void updateCount();
    void updateTime();
    // nullptr once the store no longer holds the record.
    ItemData* getData() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::string tag() const;
    void decideButtons(ItemData& item);
    void packButtons(const std::vector<const char*>& shown);

    Json key_;
    bool showReal_;
};
