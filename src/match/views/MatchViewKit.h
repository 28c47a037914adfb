#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/Color3B.h"
#include "engine/core/Vec2.h"
#include "engine/draw/TextStyle.h"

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

    // The amount of an item record: its `num`, else its `amount` (award tiers carry that), else 0.
    static int64_t amountOf(const Json& award);
    // The item's name from its known configuration; nothing while it is not known.
    static std::optional<std::string> itemName(int itemId);

    // The point {x, y} under `key` of a dialog's arguments; (0, 0) when absent.
    static eng::Vec2 pointIn(const Json& args, const char* key);
    // Runs, once, the callback a dialog's arguments carried as an EventCallbacks token.
    static void runCallback(Json& token);
    // A label in the common font, anchored at its left middle.
    static std::unique_ptr<eng::Label> plainLabel(const std::string& text, int fontSize, eng::Color3B colour);
    // Replaces the holder's children by a block of text runs ({str, color}) of that size, centred
    // in the holder.
    static void richText(eng::Node& holder, eng::Size size, int fontSize, const std::string& font,
                         eng::TextHAlignment align, const Json& runs, eng::Color3B base = {255, 255, 255});

    // Raises `name` with `data` on the event bus.
    static void raise(const char* name, Json data = nullptr);
};
