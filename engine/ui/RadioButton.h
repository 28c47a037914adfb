#pragma once
// A radio button: a click selects it; within a RadioButtonGroup selecting one
// unselects the others. Clicking a selected button changes nothing unless its
// group allows no selection.
#include <functional>

#include "engine/core/NodeRef.h"
#include "engine/ui/CheckButton.h"

namespace eng {

class RadioButtonGroup;

class RadioButton : public CheckButton {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventFn = std::function<void(RadioButton&, EventType)>;

    RadioButton() = default;
    RadioButton(Director& director, const std::string& background, const std::string& cross,
                TextureResType type = TextureResType::LOCAL);

    void addEventListener(EventFn fn) { listener_ = std::move(fn); }
    // The group this button belongs to, or null.
    RadioButtonGroup* getGroup() const;

protected:
    void onReleased() override;

private:
    friend class RadioButtonGroup;
    void changeSelection(bool selected);

    EventFn listener_;
    NodeRef group_;
};

}  // namespace eng
