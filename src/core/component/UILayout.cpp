/*
 * Arranges children by moving a cursor along the main axis and adding each child's margins and
 * size, while grids are left to the engine's own layout. The two direction settings are reduced to
 * fromTop and leftToRight, which also choose the child's gravity and the grid's fill order. Adding
 * a child or changing a direction updates the gravity first and then arranges.
 */
#include "core/component/UILayout.h"

namespace {

eng::Layout::Type typeOf(int kind) {
    switch (kind) {
        case UILayout::HORIZONTAL:
            return eng::Layout::Type::HORIZONTAL;
        case UILayout::VERTICAL:
            return eng::Layout::Type::VERTICAL;
        case UILayout::GRID:
            return eng::Layout::Type::GRID;
        // An unknown kind such as 7 becomes absolute, and arrange then leaves the children where
        // they are.
        default:
            return eng::Layout::Type::ABSOLUTE;
    }
}

}  // namespace

UILayout::UILayout(int layoutKind) : eng::Layout(typeOf(layoutKind)), kind_(layoutKind) {}

// Rows keep to the top whatever the vertical direction; columns always start from the left.
bool UILayout::fromTop() const {
    if (kind_ == HORIZONTAL || getLayoutType() == Type::ABSOLUTE) return true;
    return vertical_ == TOP_TO_BOTTOM;
}

bool UILayout::leftToRight() const {
    return kind_ == VERTICAL || horizontal_ == LEFT_TO_RIGHT;
}

void UILayout::giveParameter(eng::Node& child) {
    // The existing parameter is read and written back so that the margins, which the row and
    // column code relies on, survive the change of gravity.
    eng::LayoutParameter parameter = getLayoutParameter(child);
    parameter.gravity = fromTop() ? eng::LinearGravity::TOP : eng::LinearGravity::BOTTOM;
    setLayoutParameter(child, parameter);
}

void UILayout::setVerticalDirection(int direction) {
    if (direction == vertical_) return;
    vertical_ = direction;
    for (const auto& child : getChildren()) giveParameter(*child);
    if (getChildrenCount() > 0) arrange();
}

void UILayout::setHorizontalDirection(int direction) {
    if (direction == horizontal_) return;
    horizontal_ = direction;
    for (const auto& child : getChildren()) giveParameter(*child);
    if (getChildrenCount() > 0) arrange();
}

void UILayout::arrange() {
    switch (getLayoutType()) {
        case Type::HORIZONTAL:
            arrangeRow();
            break;
        case Type::VERTICAL:
            arrangeColumn();
            break;
        case Type::GRID:
            setGridFillOrder(fromTop() ? (leftToRight() ? eng::GridFillOrder::TOP_LEFT_TO_RIGHT
                                                        : eng::GridFillOrder::TOP_RIGHT_TO_LEFT)
                                       : (leftToRight() ? eng::GridFillOrder::BOTTOM_LEFT_TO_RIGHT
                                                        : eng::GridFillOrder::BOTTOM_RIGHT_TO_LEFT));
            doLayout();
            break;
        case Type::ABSOLUTE:
            break;
    }
}

// The cursor marks the edge where the next child's outer margin begins. Right to left in a width
// of 300, a child 50 wide with margins left 5 and right 10 lands at x = 240 and leaves the cursor
// at 235.
void UILayout::arrangeRow() {
    const eng::Size size = getContentSize();
    const bool forward = leftToRight();
    float cursor = forward ? 0 : size.width;
    for (const auto& child : getChildren()) {
        const eng::Margin m = getLayoutParameter(*child).margin;
        const eng::Size s = placedSize(*child);
        float x = 0;
        if (forward) {
            x = cursor + m.left;
            cursor = x + s.width + m.right;
        } else {
            x = cursor - m.right - s.width;
            cursor = x - m.left;
        }
        // Positions are lower-left corners with y pointing up, so the top edge is height minus top
        // margin minus child height.
        placeLowerLeft(*child, {x, size.height - m.top - s.height});
    }
}

// Margins between neighbours add up rather than overlap. Downward from 200, a child 40 high with
// top 5 and bottom 10 gets y = 155 and leaves 145; upward from 0 it gets y = 10 and leaves 55.
void UILayout::arrangeColumn() {
    const eng::Size size = getContentSize();
    const bool down = fromTop();
    float cursor = down ? size.height : 0;
    for (const auto& child : getChildren()) {
        const eng::Margin m = getLayoutParameter(*child).margin;
        const eng::Size s = placedSize(*child);
        float y = 0;
        if (down) {
            y = cursor - m.top - s.height;
            cursor = y - m.bottom;
        } else {
            y = cursor + m.bottom;
            cursor = y + s.height + m.top;
        }
        placeLowerLeft(*child, {m.left, y});
    }
}
