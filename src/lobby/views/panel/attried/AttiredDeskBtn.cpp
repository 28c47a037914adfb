/*
 * Draws a table type's name on the two looks of one button, swaps them on selection and passes a
 * tap on with the button's position.
 */
#include "lobby/views/panel/attried/AttiredDeskBtn.h"

#include "lobby/views/panel/bag/BagViewUtils.h"

AttiredDeskBtn::AttiredDeskBtn(CMNEnums::AttiredTableTab entry, int position, TapCallback onTap)
    : BaseNode("AttiredDeskBtn", LAYOUT_PATH), entry_(std::move(entry)), position_(position), onTap_(std::move(onTap)) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

void AttiredDeskBtn::onLoad() {
    // Both looks get the name up front, because setSelect only switches which one is visible.
    BagViewUtils::setText(layout(), "select/txt", entry_.name);
    BagViewUtils::setText(layout(), "btn/txt", entry_.name);
    // A selected button hides its tappable look, so it cannot be chosen again.
    BagViewUtils::onClick(layout(), "btn", [this] {
        if (onTap_) onTap_(position_);
    });
}

void AttiredDeskBtn::setSelect(bool selected) {
    BagViewUtils::show(layout(), "select", selected);
    BagViewUtils::show(layout(), "btn", !selected);
}

// The visible look is the state; no separate flag is kept.
bool AttiredDeskBtn::isSelected() const {
    return BagViewUtils::isShown(layout(), "select");
}
