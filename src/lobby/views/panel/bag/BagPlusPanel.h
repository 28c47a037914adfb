#pragma once

#include "lobby/views/panel/bag/BagItemListPanel.h"

// Every held instance of one item, the primary first, as instance tiles showing their own
// amounts; each opens its own detail. Built again whenever the store refreshes it.
class BagPlusPanel : public BagItemListPanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.BagPlusPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_plus_panel";

    // `args`: {itemId, userGoodsId} of the primary.
    explicit BagPlusPanel(Json args);
    static void registerClass();

protected:
    void fillList(eng::ListView& list) override;
};
