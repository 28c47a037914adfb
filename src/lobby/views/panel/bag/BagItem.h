#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"

class ItemData;

namespace eng {
class ListView;
}

// One tile of the bag grid (230 by 267 points): the item's icon, name, amount, expired stamp
// and expiry hint. A bag tile shows the kind's total and its plus badge and follows the
// item's change event; an instance tile (`isPlusItem`) shows that instance's own amount and
// listens to nothing. The record is the store's own, updated in place; the tile finds it by
// its ids each time, so a record the store has dropped is never touched.
class BagItem : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.bag.BagItem";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_bag_item";
    static constexpr float WIDTH = 230;
    static constexpr float HEIGHT = 267;

    explicit BagItem(ItemData& data, bool isPlusItem = false);
    // Fills the list as a grid of four tiles a row, one per record in order.
    static void fillGrid(eng::ListView& list, const std::vector<ItemData*>& items, bool isPlusItem);

    void updateCount();
    void updateTime();
    // nullptr once the store no longer holds the record.
    ItemData* getData() const;
    bool isPlusItem() const { return isPlusItem_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    static bool refreshGrid(eng::ListView& list, const std::vector<ItemData*>& items, bool isPlusItem);
    std::string tag() const;
    void onTap();
    // Name, amount, plus badge and expired stamp from the record as it is now.
    void refresh();

    Json key_;
    int itemId_;
    bool isPlusItem_;
};
