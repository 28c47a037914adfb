#pragma once

#include <string>

#include "core/view/BaseNode.h"

class MallData;

// One V币 pack: its picture, whole name and price in yuan; a tap goes straight to the choice of
// a payment method. It is never redrawn.
class MallVBItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_vb_item";
    static constexpr float WIDTH = 250;
    static constexpr float HEIGHT = 296;
    static constexpr float ICON = 150;

    explicit MallVBItem(const MallData& goods);

    const std::string& getMallIdText() const { return mallId_; }

protected:
    void onLoad() override;

private:
    std::string mallId_;
    bool built_ = false;
};
