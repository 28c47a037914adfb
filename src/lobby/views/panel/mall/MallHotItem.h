#pragma once

#include "lobby/views/panel/mall/MallGoodsItem.h"

// A goods of the recommend region's hot list.
class MallHotItem : public MallGoodsItem {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_hot_item";
    static constexpr float WIDTH = 240;
    static constexpr float HEIGHT = 124;

    explicit MallHotItem(const MallData& goods);
};
