#pragma once

#include <cstdint>
#include <string>

#include "core/view/BaseNode.h"

class MallItemData;

// One item amount of a goods in the detail panels' lists: the item's icon in a square frame,
// its count at the frame's lower right and its name below. It keeps what it shows, not the
// goods' item, listens to nothing and takes no taps.
class MallPropItem : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mall.MallPropItem";
    static constexpr const char* SML_LAYOUT = "lobby.layout.layout_mall_prop_item";
    static constexpr const char* BIG_LAYOUT = "lobby.layout.layout_mall_big_prop_item";
    static constexpr float SML_ICON = 76;
    static constexpr float BIG_ICON = 90;
    static constexpr int NAME_CHARS = 7;

    // `kind`: a row kind of MallUIHelper::PropType; BIG draws the big cell, any other the small.
    MallPropItem(const MallItemData& item, int kind);

    int getItemId() const { return itemId_; }
    int getKind() const { return kind_; }

private:
    int itemId_;
    int kind_;
};
