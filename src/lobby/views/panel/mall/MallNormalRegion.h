#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/view/BaseNode.h"

class MallData;

namespace eng {
class ListView;
}

// The grid of a normal region, 4 cells a row; one view serves every normal region and is
// refilled only when the region changes.
class MallNormalRegion : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_region_normal";
    static constexpr int ROW_COUNT = 4;
    static constexpr float LEFT_PADDING = 6;
    // The cells made at once (the rows the view shows), and then on each frame.
    static constexpr size_t FIRST_CELLS = 12;
    static constexpr size_t CELLS_PER_FRAME = 8;
    using ItemMaker = std::function<std::unique_ptr<eng::Node>(const MallData&)>;

    MallNormalRegion();

    void updateItemsByReionId(int regionId);
    int getRegionId() const { return _regionId; }
    // Whether every goods of the region has its cell.
    bool isFilled() const;
    // The cell of a region's goods: the normal cell for every region, the month card's too.
    static ItemMaker _getItemCls(int regionId);

private:
    static void showRowsInView(eng::ListView& list);
    void addPending(eng::ListView& list, size_t count);

    int _regionId = -1;
    std::vector<std::string> pending_;  // the region's goods, in cell order
    size_t next_ = 0;
    int fill_ = 0;
};
