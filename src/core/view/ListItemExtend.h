#pragma once

namespace eng {
class Node;
}

// Prepares a row for a list view: its content size becomes the box of the row with all its
// children, and it gets the linear layout parameter of its arrangement.
class ListItemExtend {
public:
    static constexpr int VERTICAL = 1;
    static constexpr int HORIZONTAL = 2;
    static constexpr int GRID = 3;

    static void extend(eng::Node& node, int arrangement);
};
