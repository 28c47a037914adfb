#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

// What the match screens share: their layouts' module paths, their panel options, finding and
// filling named nodes of a layout, and setting a few nodes side by side as one centred group.
// Main thread only.
class MatchViewKit {
public:
    // "match.layout.<name>", the module path of a layout in the match layout folder.
    static std::string layoutPath(const std::string& name);
    static PanelOptions panelOptions(const std::string& layout, int panelType, bool clearMask,
                                     bool swallowClick = true);

    static eng::Node* find(eng::Node* root, const std::string& path);
    static eng::Label* label(eng::Node* root, const std::string& path);
    static void setText(eng::Node* root, const std::string& path, const std::string& text);
    static void show(eng::Node* root, const std::string& path, bool visible);
    static void onClick(eng::Node* root, const std::string& path, std::function<void()> callback);

    // Lays the nodes out left to right, `gap` points apart, the whole row centred on x = 0 of
    // their parent; the nodes' own anchors are kept. Hidden or null nodes take no place.
    static void sideBySide(const std::vector<eng::Node*>& nodes, float gap);
    // The width a node shows: its content size times its scale.
    static float shownWidth(const eng::Node& node);

    // Raises `name` with `data` on the event bus.
    static void raise(const char* name, Json data = nullptr);
};
