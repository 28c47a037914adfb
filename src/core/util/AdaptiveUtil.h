#pragma once

#include <string>
#include <string_view>

namespace eng {
class Node;
}

// Fitting screens designed for 1334 x 750 to taller and wider devices, from the screen
// metrics (`display`). Main thread only.
class AdaptiveUtil {
public:
    static constexpr float defaultWidth = 1334.f;
    static constexpr float defaultHeight = 750.f;
    static constexpr float maxWidth = 1624.f;
    static constexpr float maxHeight = 1000.f;

    // "FIXED_WIDTH" when frame height / frame width is at most 1.5 or at least 2, else
    // "FIXED_HEIGHT".
    static std::string getAdaptiveMode();
    // Scales the node so that a 1624 x 750 picture covers the visible area.
    static void adaptFillIpad(eng::Node* node);
    static float getAdaptiveOffsetX();
    // In "FIXED_WIDTH" mode grows the list by the extra height; "topAlign" moves it down by
    // that much, "bottomAlign" up.
    static void adaptiveListView(eng::Node* list, std::string_view align);
};
