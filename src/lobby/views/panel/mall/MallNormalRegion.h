#pragma once

#include <functional>
#include <memory>

#include "core/view/BaseNode.h"

class MallData;

namespace eng {
class ListView;
}

// The grid of a normal region, 4 cells a row; one view serves every normal region and is
// refilled only when the region changes. Every goods gets its cell at once; a cell builds its
// layout and draws when it first comes into view.
class MallNormalRegion : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_region_normal";
    static constexpr int ROW_COUNT = 4;
    static constexpr float LEFT_PADDING = 6;
    using ItemMaker = std::function<std::unique_ptr<eng::Node>(const MallData&)>;

    MallNormalRegion();

    void updateItemsByReionId(int regionId);
    int getRegionId() const { return _regionId; }
    // The cell of a region's goods: the normal cell for every region, the month card's too.
    static ItemMaker _getItemCls(int regionId);

private:
    static void showRowsInView(eng::ListView& list);

    int _regionId = -1;
};
