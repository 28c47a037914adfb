#pragma once

namespace eng {
class Node;
}

// The editor-widget alignment: stretches and places nodes inside their containers from the
// widget data the layout loader stored on them (`__ccc__`). Main thread only.
class LayoutUtils {
public:
    // Runs over `node` and all its descendants; `parent` is the node whose content size is
    // the container (null: the screen).
    static void applyCCCWidget(eng::Node& node, const eng::Node* parent = nullptr);
};
