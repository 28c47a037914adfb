#pragma once

#include "engine/core/Vec2.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger (the mouse is touch 0). Locations are in world points (y up).
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getDelta() const { return location - previousLocation; }
};

}  // namespace eng
