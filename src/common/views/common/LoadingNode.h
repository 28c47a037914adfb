#pragma once

#include <string>

#include "core/view/BaseNode.h"

namespace eng {
class LayerColor;
}

// The loading mask's view: the spinner of its layout over a transparent full-screen layer
// that swallows every touch while the node is visible. It shows no text. Main thread only.
class LoadingNode : public BaseNode {
public:
    LoadingNode();

    // The mask has no text: what callers pass is not displayed.
    void setString(const std::string& text) { text_ = text; }
    const std::string& getString() const { return text_; }
    // Covers the whole screen again (after a change of orientation or size).
    void fitSwallowToScreen();

    eng::LayerColor* swollow = nullptr;

private:
    std::string text_;
};
