#pragma once

#include <cstdint>

#include "core/view/BaseNode.h"

class ShopData;

// One goods of the item shop: its picture, name, reward note, hot badge and the buy button with
// its price. It keeps the goods' id and reads the controller's record when tapped.
class ShopItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_shop_item";
    static constexpr float WIDTH = 222;
    static constexpr float HEIGHT = 256;

    explicit ShopItem(const ShopData& goods);

    int64_t getShopId() const { return shopId_; }

private:
    int64_t shopId_;
};
