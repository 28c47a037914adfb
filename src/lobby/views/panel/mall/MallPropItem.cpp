/*
 * Builds an item cell completely in its constructor, with the kind choosing both the layout and
 * the icon size, so no drawing is left for later.
 */
#include "lobby/views/panel/mall/MallPropItem.h"

#include "core/util/StringUtil.h"
#include "lobby/model/MallItemData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallUIHelper.h"

namespace {

bool isBig(int kind) {
    return kind == MallUIHelper::PropType::BIG;
}

}  // namespace

MallPropItem::MallPropItem(const MallItemData& item, int kind)
    : BaseNode("MallPropItem", isBig(kind) ? BIG_LAYOUT : SML_LAYOUT), itemId_(item.getItemId()), kind_(kind) {
    // The base constructor has already been given the layout, so its parts can be filled here.
    eng::Node* root = layout();
    BagViewUtils::setIcon(root, "icon", itemId_, isBig(kind) ? BIG_ICON : SML_ICON);
    BagViewUtils::setText(root, "name", StringUtil::clipString(item.getName(), NAME_CHARS));
    BagViewUtils::setText(root, "count", std::to_string(item.getNum()));
}
