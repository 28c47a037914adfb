/*
 * Positions child nodes in a row, a column or a grid, from their scaled sizes and the margin and
 * gravity stored for each. Parameters are kept here by node reference, and changing one moves
 * nothing until doLayout() runs. The linear and grid paths both work out a lower-left corner,
 * which placeLowerLeft() turns into a position at the anchor.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace eng {

Layout::Layout(Type type) : type_(type) {}

void Layout::setLayoutParameter(Node& child, LayoutParameter parameter) {
    // Entries whose reference has gone empty are dropped here, so the list does not fill up with
    // them.
    std::erase_if(parameters_, [](const auto& p) { return !p.first; });
    for (auto& p : parameters_) {
        if (p.first.get() == &child) {
            p.second = parameter;
            return;
        }
    }
    parameters_.emplace_back(child.getRef(), parameter);
}

LayoutParameter Layout::getLayoutParameter(const Node& child) const {
    for (const auto& p : parameters_) {
        if (p.first.get() == &child) return p.second;
    }
    // A child without an entry is laid out with default parameters.
    return {};
}

Size Layout::placedSize(const Node& child) {
    const Size s = child.getContentSize();
    // A negative scale mirrors the child but must not give a negative size.
    return {s.width * std::fabs(child.getScaleX()), s.height * std::fabs(child.getScaleY())};
}

void Layout::placeLowerLeft(Node& child, Vec2 corner) {
    const Size s = placedSize(child);
    const Vec2 a = child.getAnchorPoint();
    // A mirrored child (negative scale) has its box on the other side of the anchor.
    const float ax = child.getScaleX() < 0 ? 1 - a.x : a.x;
    const float ay = child.getScaleY() < 0 ? 1 - a.y : a.y;
    child.setPosition({corner.x + ax * s.width, corner.y + ay * s.height});
}

void Layout::doLayout() {
    std::vector<Node*> all;
    all.reserve(getChildrenCount());
    for (const auto& child : getChildren()) all.push_back(child.get());
    doLayout(all);
}

void Layout::doLayout(const std::vector<Node*>& children) {
    switch (type_) {
        case Type::ABSOLUTE:
            // Children keep the positions they were given.
            break;
        case Type::HORIZONTAL:
            layoutLinear(children, true);
            break;
        case Type::VERTICAL:
            layoutLinear(children, false);
            break;
        case Type::GRID:
            layoutGrid(children);
            break;
    }
}

void Layout::layoutGrid(const std::vector<Node*>& children) {
    std::vector<GridPlacement::Item> items;
    items.reserve(children.size());
    for (Node* child : children) {
        const Size s = placedSize(*child);
        items.push_back({s.width, s.height, getLayoutParameter(*child).margin});
    }
    const Size size = getContentSize();
    const std::vector<GridPlacement::Spot> spots = GridPlacement::place(size.width, size.height, fillOrder_, items);
    // Spots match the children by index, as the items were built in the same order.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        placeLowerLeft(*children[i], {spots[i].x, spots[i].y});
    }
}

void Layout::layoutLinear(const std::vector<Node*>& children, bool horizontal) {
    const Size size = getContentSize();
    // The cursor is the edge where the next child's margin begins: it moves right from 0 in a row,
    // and down from the top in a column.
    float cursor = horizontal ? 0 : size.height;
    for (Node* child : children) {
        const LayoutParameter p = getLayoutParameter(*child);
        const Size s = placedSize(*child);
        const Margin& m = p.margin;
        Vec2 corner;
        if (horizontal) {
            corner.x = cursor + m.left;
            cursor = corner.x + s.width + m.right;
            if (p.gravity == LinearGravity::BOTTOM) {
                corner.y = m.bottom;
            } else if (p.gravity == LinearGravity::CENTER_VERTICAL) {
                // When centred, margins shift the child: height 100, child 40 and bottom margin 10
                // give y 40. Equal margins cancel out.
                corner.y = (size.height - s.height) / 2 + m.bottom - m.top;
            } else {
                // Any other gravity puts the child at the top, as it goes to the left in a column.
                corner.y = size.height - m.top - s.height;
            }
        } else {
            // From 200, a child of height 40 with top margin 10 and bottom margin 5 gets y 150 and
            // leaves the cursor at 145. Nothing wraps or shrinks, so children may run past the
            // container.
            corner.y = cursor - m.top - s.height;
            cursor = corner.y - m.bottom;
            if (p.gravity == LinearGravity::RIGHT) {
                corner.x = size.width - m.right - s.width;
            } else if (p.gravity == LinearGravity::CENTER_HORIZONTAL) {
                corner.x = (size.width - s.width) / 2 + m.left - m.right;
            } else {
                corner.x = m.left;
            }
        }
        placeLowerLeft(*child, corner);
    }
}

}  // namespace eng
