/*
 * Leaves the choice to the group on release; without a group, a release can only turn the button
 * on.
 */
#include "engine/ui/RadioButton.h"

#include "engine/ui/RadioButtonGroup.h"

namespace eng {

RadioButton::RadioButton(Director& director, const std::string& background, const std::string& cross,
                         TextureResType type) {
    loadTextures(director, background, cross, type);
}

RadioButtonGroup* RadioButton::getGroup() const {
    // The cast is unchecked, so group_ must refer to a RadioButtonGroup or be empty.
    return static_cast<RadioButtonGroup*>(group_.get());
}

void RadioButton::changeSelection(bool selected) {
    // Setting the same state again sends no event.
    if (selected == isSelected()) return;
    setSelected(selected);
    if (listener_) listener_(*this, selected ? EventType::SELECTED : EventType::UNSELECTED);
}

void RadioButton::onReleased() {
    if (RadioButtonGroup* group = getGroup()) {
        group->onButtonClicked(*this);
    } else if (!isSelected()) {
        changeSelection(true);
    }
}

}  // namespace eng
