#pragma once

#include <memory>

#include "engine/ui/Layout.h"

// A container that places its children in a row, a column or a grid in the directions it
// is given: rows run left to right or right to left along the top edge, columns top to
// bottom or bottom to top along the left edge, grids fill from any corner. Children are
// arranged when added and whenever a direction changes. Main thread only.
class UILayout : public eng::Layout {
public:
    static constexpr int HORIZONTAL = 0;
    static constexpr int VERTICAL = 1;
    static constexpr int GRID = 2;
    static constexpr int TOP_TO_BOTTOM = 0;
    static constexpr int BOTTOM_TO_TOP = 1;
    static constexpr int LEFT_TO_RIGHT = 0;
    static constexpr int RIGHT_TO_LEFT = 1;

    // 0 horizontal, 1 vertical, 2 grid, anything else absolute placement.
    explicit UILayout(int layoutKind = HORIZONTAL);

    template <class T>
    T& addChild(std::unique_ptr<T> child, int zOrder = 0, int tag = -1) {
        T& ref = eng::Node::addChild(std::move(child), zOrder);
        if (tag != -1) ref.setTag(tag);
        giveParameter(ref);
        arrange();
        return ref;
    }

    void setVerticalDirection(int direction);
    void setHorizontalDirection(int direction);
    int getVerticalDirection() const { return vertical_; }
    int getHorizontalDirection() const { return horizontal_; }
    int getLayoutKind() const { return kind_; }

    // Places every child by the kind and the directions.
    void arrange();

private:
    bool fromTop() const;
    bool leftToRight() const;
    void giveParameter(eng::Node& child);
    void arrangeRow();
    void arrangeColumn();

    int kind_;
    int vertical_ = TOP_TO_BOTTOM;
    int horizontal_ = LEFT_TO_RIGHT;
};
