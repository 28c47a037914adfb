#include "lobby/views/panel/shop/ShopBtnListItem.h"

#include "core/Global.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

ShopBtnListItem::ShopBtnListItem(ShopController::ShowType type, int position, TapCallback onTap)
    : BaseNode("ShopBtnListItem", LAYOUT_PATH), type_(type), position_(position), onTap_(std::move(onTap)) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

void ShopBtnListItem::onLoad() {
    BagViewUtils::setText(layout(), "select/txt", type_.name);
    BagViewUtils::setText(layout(), "btn/txt", type_.name);
    BagViewUtils::onClick(layout(), "select", [this] {
        if (onTap_) tryCall(onTap_, position_);
    });
}

void ShopBtnListItem::setSelect(bool selected) {
    BagViewUtils::show(layout(), "btn", selected);
    BagViewUtils::show(layout(), "select", !selected);
}
