#pragma once
// How a container places one child: its margin and, in a row or column, the side
// it keeps to.
#include "engine/ui/GridPlacement.h"

namespace eng {

enum class LinearGravity { NONE, LEFT, TOP, RIGHT, BOTTOM, CENTER_VERTICAL, CENTER_HORIZONTAL };

struct LayoutParameter {
    Margin margin;
    LinearGravity gravity = LinearGravity::NONE;
};

}  // namespace eng
