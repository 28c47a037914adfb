#pragma once

#include <functional>

#include "engine/core/Touch.h"

namespace eng {

// A one-by-one touch listener. A touch is claimed by returning true from onTouchBegan;
// moved, ended and cancelled then go only to the listeners that claimed it. A swallowing
// listener that claims a touch hides it from the listeners after it.
struct TouchListener {
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    bool swallowTouches = false;
};

}  // namespace eng
