/*
 * Draws a tab as two alternative nodes, one plain and one selected, and setSelect shows exactly
 * one of them. A tap reports only the tab's position; the owner decides which tab becomes
 * selected.
 */
#include "lobby/views/panel/mall/MallDeskRegionBtn.h"

#include "core/Global.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

MallDeskRegionBtn::MallDeskRegionBtn(CMNEnums::AttiredTableTab entry, int position, TapCallback onTap)
    : BaseNode("MallDeskRegionBtn", LAYOUT_PATH),
      entry_(std::move(entry)),
      position_(position),
      onTap_(std::move(onTap)) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

void MallDeskRegionBtn::onLoad() {
    BagViewUtils::setText(layout(), "gameTxt/txt", entry_.name);
    BagViewUtils::setText(layout(), "select/txt", entry_.name);
    // Only the plain node is bound, so hiding it on selection also ends the tapping.
    BagViewUtils::onClick(layout(), "gameTxt", [this] {
        if (onTap_) tryCall(onTap_, position_);
    });
}

void MallDeskRegionBtn::setSelect(bool selected) {
    BagViewUtils::show(layout(), "select", selected);
    BagViewUtils::show(layout(), "gameTxt", !selected);
}
