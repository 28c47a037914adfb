#pragma once

#include "core/view/BaseNode.h"

// One currency of the mall's currency bar: the item's icon and the count held, following every
// change of it; the V币 cell of a bar with the plus button leads to the V币 packs.
class MallCurrencyCmp : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_item_frame";
    static constexpr float WIDTH = 200;
    static constexpr float HEIGHT = 76;
    static constexpr float ICON = 60;

    MallCurrencyCmp(int itemId, bool showAdd);

    void updateCount();
    int getItemId() const { return itemId_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    int itemId_;
    bool showAdd_;
    bool built_ = false;
};
