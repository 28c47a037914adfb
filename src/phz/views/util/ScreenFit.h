#pragma once

namespace phz {

// Tells wide displays apart, measured in design points. Main thread only.
class ScreenFit {
public:
    // Width over height above this counts as wide.
    static constexpr float WIDE_RATIO = 1.95f;

    static bool isWidescreen();
    // 0.8 on a wide display, 1 otherwise.
    static float getScale();
};

}  // namespace phz
