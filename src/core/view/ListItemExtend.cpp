/*
 * Sizes a row to its cascade box and centres it across the list's direction: horizontally in a
 * vertical list, vertically in a horizontal one. GRID keeps the default gravity.
 */
#include "core/view/ListItemExtend.h"

#include "core/gui/NodeExtras.h"
#include "engine/core/Node.h"

void ListItemExtend::extend(eng::Node& node, int arrangement) {
    const eng::Rect box = node.getCascadeBoundingBox();
    node.setContentSize(box.size);
    eng::LayoutParameter parameter;
    if (arrangement == VERTICAL) {
        parameter.gravity = eng::LinearGravity::CENTER_HORIZONTAL;
    } else if (arrangement == HORIZONTAL) {
        parameter.gravity = eng::LinearGravity::CENTER_VERTICAL;
    }
    NodeExtras::of(node).layoutParameter = parameter;
}
