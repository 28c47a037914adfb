#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Json.h"
#include "engine/core/Node.h"

class UIRadioButton;

// A group of the club's radio buttons, held as its children in the order added. Positions count
// from 1. The first button added shows selected without a selected position; a selection made
// through selectRadioButton, selectValue or selectIndex sets it. One listener, called with
// (position, button) when a button is tapped. Main thread only.
class UIRadioButtonGroup : public eng::Node {
public:
    using Listener = std::function<void(int position, UIRadioButton& button)>;

    UIRadioButtonGroup();

    UIRadioButton& addRadioButton(std::unique_ptr<UIRadioButton> button);
    int selectRadioButton(UIRadioButton& button);
    // The first button whose choice value equals the value (maps by content); none: no change.
    std::optional<int> selectValue(const Json& value);
    // Between 1 and the count; otherwise nothing.
    void selectIndex(int position);
    void addEventListener(Listener listener) { listener_ = std::move(listener); }
    void dispatch(int position, UIRadioButton& button);

    const std::vector<UIRadioButton*>& buttons() const { return buttons_; }
    UIRadioButton* selectedButton() const { return selectedButton_; }
    std::optional<int> selectedIdx() const { return selectedIdx_; }

private:
    std::vector<UIRadioButton*> buttons_;
    UIRadioButton* selectedButton_ = nullptr;
    std::optional<int> selectedIdx_;
    Listener listener_;
};
