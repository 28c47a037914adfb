#pragma once
// Grid arithmetic of the layout container: children fill rows in one of four
// orders, each child keeping its own margin; a row ends where the next child would
// cross the container's side (the first child of a row always stays in it).
#include <vector>

namespace eng {

enum class GridFillOrder {
    TOP_LEFT_TO_RIGHT,
    TOP_RIGHT_TO_LEFT,
    BOTTOM_LEFT_TO_RIGHT,
    BOTTOM_RIGHT_TO_LEFT,
};

struct Margin {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class GridPlacement {
public:
    struct Item {
        float width = 0, height = 0;
        Margin margin;
    };
    // Lower-left corner of a child in the container's space.
    struct Spot {
        float x = 0, y = 0;
    };

    static std::vector<Spot> place(float containerWidth, float containerHeight, GridFillOrder order,
                                   const std::vector<Item>& items);
};

}  // namespace eng
