#pragma once

#include <vector>

#include "core/view/BaseNode.h"
#include "engine/core/Size.h"

// The bar of the player's currencies along the top of the mall's screens: one cell per item id,
// the first rightmost, laid out along the bar's bottom from its right edge leftwards.
class MallCurrencyFrame : public BaseNode {
public:
    static constexpr float CELL_MARGIN = 10;
    static constexpr float ROW_LIFT = 7;

    MallCurrencyFrame(eng::Size size, std::vector<int> itemIds, bool showAdd);

    void initItems();
    const std::vector<int>& getItemIds() const { return itemIds_; }

protected:
    void onLoad() override;

private:
    std::vector<int> itemIds_;
    bool showAdd_;
    bool built_ = false;
};
