#pragma once

#include <optional>
#include <string>

#include "engine/core/Color3B.h"

namespace eng {
class Director;
}

class ToastNode;

// Short notices at the screen centre on the scene manager's toast layer: every new toast
// pushes the older ones still showing up by 140 points. Without the layer (before the scene
// manager is set up) a toast is built but not shown. Main thread only.
class Toast {
public:
    // Makes the director's list of live toasts (the common start does).
    static void createList(eng::Director& director);
    static constexpr float kStep = 140;
    static constexpr float kBaseHeight = 0;

    // The toast shown, or nullptr when there is no toast layer.
    static ToastNode* show(const std::string& text, std::optional<eng::Color3B> color = std::nullopt,
                           std::optional<float> seconds = std::nullopt);
    // The live toasts, oldest first.
    static size_t liveCount();
};
