#pragma once
// A check box: each click toggles the selection and tells the listener.
#include <functional>

#include "engine/ui/CheckButton.h"

namespace eng {

class CheckBox : public CheckButton {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventFn = std::function<void(CheckBox&, EventType)>;

    CheckBox() = default;
    CheckBox(Director& director, const std::string& background, const std::string& cross,
             TextureResType type = TextureResType::LOCAL);

    void addEventListener(EventFn fn) { listener_ = std::move(fn); }

protected:
    void onReleased() override;

private:
    EventFn listener_;
};

}  // namespace eng
