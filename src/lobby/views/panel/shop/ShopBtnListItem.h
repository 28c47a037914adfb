#pragma once

#include <functional>

#include "core/view/BaseNode.h"
#include "lobby/controller/ShopController.h"

// One sale-type tab of the item shop: the unselected look takes the tap, the selected one not.
class ShopBtnListItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_shop_btn_item";
    static constexpr float WIDTH = 200;
    static constexpr float HEIGHT = 84;
    using TapCallback = std::function<void(int position)>;

    ShopBtnListItem(ShopController::ShowType type, int position, TapCallback onTap);

    void setSelect(bool selected);
    const ShopController::ShowType& getData() const { return type_; }
    int getPosition() const { return position_; }

protected:
    void onLoad() override;

private:
    ShopController::ShowType type_;
    int position_;
    TapCallback onTap_;
};
