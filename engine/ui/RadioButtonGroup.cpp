/*
 * Holds an ordered list of references to radio buttons and moves one selection among them. A click
 * reaches onButtonClicked(), while additions, removals and the index setters come from the caller;
 * all of them choose a button through select(), which updates the buttons, then selected_, then
 * the listener. References can go null between calls, so methods that work with raw positions in
 * buttons_ prune first.
 */
#include "engine/ui/RadioButtonGroup.h"

#include <algorithm>

#include "engine/ui/RadioButton.h"

namespace eng {

void RadioButtonGroup::prune() {
    std::erase_if(buttons_, [](const NodeRef& r) { return !r; });
}

int RadioButtonGroup::indexOf(const RadioButton& button) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].get() == &button) return static_cast<int>(i);
    }
    return -1;
}

// Takes the button out of its former group first, so it belongs to one group at a time. A button
// that arrives selected takes the selection over from the current one; the group's listener is not
// told.
void RadioButtonGroup::addRadioButton(RadioButton& button) {
    prune();
    if (indexOf(button) >= 0) return;
    if (RadioButtonGroup* old = button.getGroup()) old->removeRadioButton(button);
    button.group_ = getRef();
    buttons_.push_back(button.getRef());
    if (button.isSelected()) {
        select(static_cast<int>(buttons_.size()) - 1, false);
    } else if (!allowNone_ && !selected_) {
        select(0, false);
    }
}

// The removed button keeps its own selected state, since it has left buttons_ before select()
// runs. Unless no selection is allowed, the first remaining button takes over silently.
void RadioButtonGroup::removeRadioButton(RadioButton& button) {
    prune();
    const int i = indexOf(button);
    if (i < 0) return;
    buttons_.erase(buttons_.begin() + i);
    button.group_ = NodeRef();
    if (selected_.get() == &button) {
        selected_ = NodeRef();
        if (!allowNone_ && !buttons_.empty()) select(0, false);
    }
}

void RadioButtonGroup::removeAllRadioButtons() {
    prune();
    for (NodeRef& r : buttons_) static_cast<RadioButton*>(r.get())->group_ = NodeRef();
    buttons_.clear();
    selected_ = NodeRef();
}

int RadioButtonGroup::getNumberOfRadioButtons() const {
    return static_cast<int>(std::count_if(buttons_.begin(), buttons_.end(), [](const NodeRef& r) { return bool(r); }));
}

// Counts live references and skips null ones, so its index matches a raw position in buttons_ just
// after prune(). A negative or too large index gives null.
RadioButton* RadioButtonGroup::getRadioButtonByIndex(int index) const {
    int i = 0;
    for (const NodeRef& r : buttons_) {
        if (!r) continue;
        if (i++ == index) return static_cast<RadioButton*>(r.get());
    }
    return nullptr;
}

int RadioButtonGroup::getSelectedButtonIndex() const {
    auto* b = static_cast<RadioButton*>(selected_.get());
    if (!b) return -1;
    int i = 0;
    for (const NodeRef& r : buttons_) {
        if (!r) continue;
        if (r.get() == b) return i;
        ++i;
    }
    return -1;
}

void RadioButtonGroup::setSelectedButton(int index) {
    select(index, true);
}

void RadioButtonGroup::setSelectedButton(RadioButton& button) {
    prune();
    select(indexOf(button), true);
}

void RadioButtonGroup::setSelectedButtonWithoutEvent(int index) {
    select(index, false);
}

void RadioButtonGroup::select(int index, bool notify) {
    prune();
    RadioButton* target = getRadioButtonByIndex(index);
    // Index -1 finds no target: it clears the selection if allowNone_ is set and is ignored
    // otherwise.
    if (!target && !allowNone_) return;
    for (NodeRef& r : buttons_) {
        auto* b = static_cast<RadioButton*>(r.get());
        if (b != target) b->changeSelection(false);
    }
    selected_ = target ? target->getRef() : NodeRef();
    if (!target) return;
    target->changeSelection(true);
    // Called last, when getSelectedButtonIndex() already gives the new index.
    if (notify && listener_) listener_(*target, index);
}

void RadioButtonGroup::onButtonClicked(RadioButton& button) {
    if (!button.isSelected()) {
        setSelectedButton(button);
    } else if (allowNone_) {
        select(-1, false);
    }
}

}  // namespace eng
