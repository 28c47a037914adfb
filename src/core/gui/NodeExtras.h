#pragma once

#include <functional>
#include <optional>

#include "core/Json.h"
#include "engine/ui/LayoutParameter.h"

namespace eng {
class Node;
}

// What the layout loader and the list rows leave on a node for later passes: the editor
// widget data (`__ccc__`), the linear layout parameter a list container reads, and the
// behaviour that touch and list components attach to the node.
// Kept in the node's user data, so it lives and dies with the node. Main thread only.
struct NodeExtras {
    Json ccc;  // {"widget": {...}} or null
    std::optional<eng::LayoutParameter> layoutParameter;
    // The pressed look of a tap recogniser, looked up at touch time; empty for none.
    std::function<void()> onPress;
    std::function<void()> onRelease;
    // A table view's reload that keeps the reader's place; `rowsInFront` when rows were put
    // before the first one.
    std::function<void(bool rowsInFront)> superReload;
    // The layout lays this node over its neighbours on purpose (a badge on a button, a count
    // on an icon): the record's "overlap" flag.
    bool overlapMeant = false;

    // The extras of a node; made (replacing other user data) when it has none.
    static NodeExtras& of(eng::Node& node);
    // nullptr when the node carries none.
    static const NodeExtras* find(const eng::Node& node);
};
