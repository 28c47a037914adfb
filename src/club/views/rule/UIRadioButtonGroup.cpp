/*
 * Holds radio buttons in the order they were added and moves the selection among them. Selecting
 * and notifying are separate: no select method calls the listener, only dispatch() does, and a
 * tapped button calls selectRadioButton() and dispatch() in turn. Positions count from 1, which
 * leaves 0 to mean a button outside the group.
 */
#include "club/views/rule/UIRadioButtonGroup.h"

#include "club/views/rule/UIRadioButton.h"

UIRadioButtonGroup::UIRadioButtonGroup() {
    setAnchorPoint({0, 0});
}

UIRadioButton& UIRadioButtonGroup::addRadioButton(std::unique_ptr<UIRadioButton> button) {
    button->setGroup(this);
    button->setVisible(true);
    UIRadioButton& added = addChild(std::move(button));
    if (buttons_.empty()) {
        added.selected();
        selectedButton_ = &added;
    } else {
        added.unselected();
    }
    buttons_.push_back(&added);
    return added;
}

int UIRadioButtonGroup::selectRadioButton(UIRadioButton& button) {
    int position = 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i] == &button) {
            buttons_[i]->selected();
            position = static_cast<int>(i) + 1;
        } else {
            buttons_[i]->unselected();
        }
    }
    if (position == 0) return 0;
    selectedButton_ = &button;
    selectedIdx_ = position;
    return position;
}

std::optional<int> UIRadioButtonGroup::selectValue(const Json& value) {
    for (UIRadioButton* button : buttons_) {
        const Json& choice = button->item();
        // A choice without a `value` never matches, not even when null is sought.
        if (choice.is_object() && choice.contains("value") && choice["value"] == value) {
            return selectRadioButton(*button);
        }
    }
    return std::nullopt;
}

void UIRadioButtonGroup::selectIndex(int position) {
    // A position out of range leaves the selection as it is.
    if (position < 1 || position > static_cast<int>(buttons_.size())) return;
    selectRadioButton(*buttons_[static_cast<std::size_t>(position - 1)]);
}

void UIRadioButtonGroup::dispatch(int position, UIRadioButton& button) {
    if (!listener_) return;
    // The copy keeps the function alive if the callback destroys this group or sets another
    // listener.
    Listener listener = listener_;
    listener(position, button);
}
