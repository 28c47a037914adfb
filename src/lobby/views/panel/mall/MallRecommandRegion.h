#pragma once

#include <cstddef>
#include <vector>

#include "core/view/BaseNode.h"

// The recommend region of the mall panel: the recommended goods in a row, the hot goods in a
// list and the ads in a carousel turned by the player's swipe, with a dot per page. Filled
// once, when it first enters the panel.
class MallRecommandRegion : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_recomand_node";
    static constexpr float DOT_GAP = 20;

    struct Indicator {
        eng::Node* dot;
        std::size_t index;
        float width;
    };

    MallRecommandRegion();

    void updateRegionList();
    void updateHotList();
    void updateAdPage();
    void resetPageIndicator(std::size_t count);
    void updateIndicator(std::size_t index);
    const std::vector<Indicator>& getIndicators() const { return _indicatorItems; }

protected:
    void onLoad() override;

private:
    std::vector<Indicator> _indicatorItems;
    bool filled_ = false;
};
