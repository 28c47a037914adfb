#pragma once

#include "lobby/views/panel/mall/MallGoodsItem.h"

// A cell of a normal region's grid. Permanently owned attire shows the owned badge instead of
// its prices and takes no taps; the state is read at every redraw and every tap. The cell is
// built when its grid first shows it.
class MallNormalItem : public MallGoodsItem {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_normal_item";
    static constexpr float WIDTH = 262;
    static constexpr float HEIGHT = 300;

    explicit MallNormalItem(const MallData& goods);

protected:
    bool isOwned(const MallData& goods) const override;
    void showOwned(bool owned) override;
};
