#pragma once

#include <string>

#include "core/view/BaseNode.h"

class MallData;

// A table cloth on sale: its picture, name and term, its prices for one piece, the owned badge
// of a cloth owned for ever (which then takes no taps), and the button of its preview.
class MallDeskRegionItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_desk_regionItem";
    static constexpr float WIDTH = 525;
    static constexpr float HEIGHT = 340;
    static constexpr float ICON_W = 475;
    static constexpr float ICON_H = 220;

    explicit MallDeskRegionItem(const MallData& goods);

    void updatePrice();
    const MallData* getData() const;

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::string mallId_;
    bool pictured_ = false;
};
