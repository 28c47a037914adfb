#pragma once

#include <optional>

#include "core/Json.h"
#include "engine/ui/LayoutParameter.h"

namespace eng {
class Node;
}

// What the layout loader and the list rows leave on a node for later passes: the editor
// widget data (`__ccc__`) and the linear layout parameter a list container reads.
// Kept in the node's user data, so it lives and dies with the node. Main thread only.
struct NodeExtras {
    Json ccc;  // {"widget": {...}} or null
    std::optional<eng::LayoutParameter> layoutParameter;

    // The extras of a node; made (replacing other user data) when it has none.
    static NodeExtras& of(eng::Node& node);
    // nullptr when the node carries none.
    static const NodeExtras* find(const eng::Node& node);
};
