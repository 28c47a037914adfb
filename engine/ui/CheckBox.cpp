/*
 * Flips the selection on release before calling the listener, if one is set, so the listener
 * already sees the new state.
 */
#include "engine/ui/CheckBox.h"

namespace eng {

CheckBox::CheckBox(Director& director, const std::string& background, const std::string& cross, TextureResType type) {
    loadTextures(director, background, cross, type);
}

void CheckBox::onReleased() {
    setSelected(!isSelected());
    if (listener_) listener_(*this, isSelected() ? EventType::SELECTED : EventType::UNSELECTED);
}

}  // namespace eng
