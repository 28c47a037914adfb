#pragma once
// A container that arranges its children in a row, a column or a grid (four fill
// orders), each child with the margin of its layout parameter. Children keep
// their child order; hidden children take their place too, so that showing one
// later moves nothing. Arranging happens in doLayout(), which callers run after
// changing the children. Main thread only.
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/ui/LayoutParameter.h"
#include "engine/ui/Widget.h"

namespace eng {

class Layout : public Widget {
public:
    enum class Type { ABSOLUTE, HORIZONTAL, VERTICAL, GRID };

    explicit Layout(Type type = Type::ABSOLUTE);

    void setLayoutType(Type type) { type_ = type; }
    Type getLayoutType() const { return type_; }
    void setGridFillOrder(GridFillOrder order) { fillOrder_ = order; }
    GridFillOrder getGridFillOrder() const { return fillOrder_; }

    // The parameter of one child (default: no margin, no gravity).
    void setLayoutParameter(Node& child, LayoutParameter parameter);
    LayoutParameter getLayoutParameter(const Node& child) const;

    // Places every child by the layout type; ABSOLUTE leaves them alone.
    void doLayout();
    // The same for a chosen list of children, in that order (lists whose removed
    // items wait for the end of the frame).
    void doLayout(const std::vector<Node*>& children);

    // Size of a child as placed: content size times the absolute scale.
    static Size placedSize(const Node& child);
    // Puts the child's scaled box with its lower-left corner at `corner`.
    static void placeLowerLeft(Node& child, Vec2 corner);

private:
    void layoutGrid(const std::vector<Node*>& children);
    void layoutLinear(const std::vector<Node*>& children, bool horizontal);

    Type type_;
    GridFillOrder fillOrder_ = GridFillOrder::TOP_LEFT_TO_RIGHT;
    std::vector<std::pair<NodeRef, LayoutParameter>> parameters_;
};

}  // namespace eng
