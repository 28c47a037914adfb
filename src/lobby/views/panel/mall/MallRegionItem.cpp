/*
 * Draws a region's tab in two looks that carry the same name, one shown at a time. A tap changes
 * nothing here: it reports the tab's position through the callback, and the panel answers with
 * `setSelect`.
 */
#include "lobby/views/panel/mall/MallRegionItem.h"

#include "core/Global.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "record/Record.h"

MallRegionItem::MallRegionItem(Json record, int position, TapCallback onTap)
    : BaseNode("MallRegionItem", LAYOUT_PATH),
      record_(std::move(record)),
      position_(position),
      onTap_(std::move(onTap)) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

void MallRegionItem::onLoad() {
    const std::string name = Record::text(record_, "name");
    BagViewUtils::setText(layout(), "btn/label", name);
    BagViewUtils::setText(layout(), "select/txt", name);
    BagViewUtils::onClick(layout(), "btn/btn", [this] {
        if (onTap_) tryCall(onTap_, position_);
    });
    // Both looks are settled here, before the panel selects a tab.
    setSelect(false);
}

void MallRegionItem::setSelect(bool selected) {
    BagViewUtils::show(layout(), "select", selected);
    BagViewUtils::show(layout(), "btn", !selected);
}
