#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ActionHandle.h"
#include "engine/core/Rect.h"

namespace eng {
class Director;
class Node;
}  // namespace eng

// What the system adds to every node: a click behaviour that turns any node into a button,
// its disabled look, the one touch hook that only offers touches to nodes really on screen,
// the box of a node with its descendants, and timers run as actions of the node.
// The per-node state lives beside the node and ends with it. Callbacks run under tryCall.
// Main thread only; touch hooks attach to the director alive in this process.
class NodeEx {
public:
    // Makes the director's table of click and touch states (the core start does).
    static void createStates(eng::Director& director);

    // Phases "began", "moved", "ended", "canceled"; x and y in world points. The value
    // returned for "began" claims the touch; it is ignored for the other phases.
    using TouchCallback = std::function<bool(const std::string& phase, float x, float y)>;

    struct CascadeBox {
        eng::Rect world;
        // The same box with its lower-left corner in the parent's space; none without parent.
        std::optional<eng::Rect> inParent;
    };

    // A press tints the node (and, cascading, its children) to (128, 128, 128) unless
    // `noTint`; a release inside the cascade box while the node and its ancestors are visible
    // runs the click-sound hook (unless `noSound`) and then `callback`. Leaving the box
    // drops the press for good. Calling it again replaces everything and re-enables clicks.
    static void addNodeClick(eng::Node& node, std::function<void()> callback, bool noTint = false,
                             bool noSound = false);
    static void addNodeClickListener(eng::Node& node, std::function<void()> soundHook);
    // Runs the click-sound hook when there is one.
    static void clickEvent(eng::Node& node);
    // Disabled: touches are not claimed; a direct child named "gray" shows, labels turn
    // (200, 200, 200) and sprites grey. Setting the current value again changes nothing.
    static void setDiableNodeClick(eng::Node& node, bool disabled);
    static bool isNodeClickDisabled(const eng::Node& node);
    // The node's one touch hook; a later registration replaces the earlier one. On a button
    // the hook replaces the button's own press handling. Any other touch-enabled widget (scroll
    // view, slider, check box, edit box) keeps its own and hears each touch before the hook,
    // which then swallows it when asked or when the widget did. On a scroll view the hook
    // hears "canceled" once the view takes a drag over, and nothing more of that touch.
    static void registerScriptTouchFunc(eng::Node& node, TouchCallback callback, bool swallow = false);
    // Resting and pressed opacity; a press shows the pressed one only when both are set.
    static void setClickOpacities(eng::Node& node, std::optional<uint8_t> baseAlpha, std::optional<uint8_t> clickAlpha);

    // True only when the node and every ancestor are visible.
    static bool isVisible(const eng::Node& node);
    static CascadeBox getCascadeBoundingBox(const eng::Node& node);
    static eng::Node& opacity(eng::Node& node, uint8_t value);

    // Runs `callback` once after `delay` seconds, as an action of the node.
    static eng::ActionHandle performWithDelay(eng::Node& node, std::function<void()> callback, float delay);
    // Runs `callback` every `interval` seconds, the first time one interval from now.
    static eng::ActionHandle schedule(eng::Node& node, std::function<void()> callback, float interval);
};
