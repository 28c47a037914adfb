#pragma once
// Keeps at most one of its radio buttons selected. The buttons live anywhere in the
// tree; the group refers to them with checked references and forgets those that
// are destroyed. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/ui/Widget.h"

namespace eng {

class RadioButton;

class RadioButtonGroup : public Widget {
public:
    using EventFn = std::function<void(RadioButton&, int index)>;

    void addRadioButton(RadioButton& button);
    void removeRadioButton(RadioButton& button);
    void removeAllRadioButtons();
    int getNumberOfRadioButtons() const;
    RadioButton* getRadioButtonByIndex(int index) const;

    // -1 when none is selected.
    int getSelectedButtonIndex() const;
    void setSelectedButton(int index);
    void setSelectedButton(RadioButton& button);
    // The same without telling the listener.
    void setSelectedButtonWithoutEvent(int index);

    // Without it, the first button added is selected and a selected button stays so.
    void setAllowedNoSelection(bool allowed) { allowNone_ = allowed; }
    bool isAllowedNoSelection() const { return allowNone_; }

    void addEventListener(EventFn fn) { listener_ = std::move(fn); }

private:
    friend class RadioButton;
    void onButtonClicked(RadioButton& button);
    void select(int index, bool notify);
    void prune();
    int indexOf(const RadioButton& button) const;

    std::vector<NodeRef> buttons_;
    NodeRef selected_;
    bool allowNone_ = false;
    EventFn listener_;
};

}  // namespace eng
