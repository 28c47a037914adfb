#pragma once

#include "lobby/views/panel/mall/MallGoodsItem.h"

// A goods of the recommend region's recommended row.
class MallRecommandItem : public MallGoodsItem {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_recmd_item";
    static constexpr float WIDTH = 190;
    static constexpr float HEIGHT = 280;

    explicit MallRecommandItem(const MallData& goods);
};
