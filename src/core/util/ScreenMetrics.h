#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace eng {
class Director;
}

// What the screen metrics are computed from: the frame in pixels, the visible design size in
// points, the platform's content scale factor and the safe-area rectangle in points.
struct ScreenView {
    eng::Size frameSize;
    eng::Size designSize;
    float contentScaleFactor = 1.f;
    eng::Rect safeArea;
};

// The design size that the fixed-width rule picks for a frame, and its two flags.
struct DesignResolution {
    float width = 1334.f;
    float height = 750.f;  // the visible height: the frame's height at the design width's scale
    bool lowRatio = false;
    bool widthRatio = false;
};

// The visible screen in design points: edges from the lower-left corner and from the centre,
// and the safe edges that keep clear of notches (side insets in landscape, the top inset
// otherwise, the bottom never). Shared by every screen of a director as `display()`; main
// thread only.
struct ScreenMetrics {
    eng::Size sizeInPixels;
    float contentScaleFactor = 1.f;
    eng::Size size;
    float width = 0, height = 0, cx = 0, cy = 0;
    float left = 0, right = 0, top = 0, bottom = 0;
    float c_left = 0, c_right = 0, c_top = 0, c_bottom = 0;
    eng::Vec2 center, left_top, left_bottom, left_center, right_top, right_bottom, right_center, top_center, top_bottom;
    float safe_left = 0, safe_right = 0, safe_top = 0, safe_bottom = 0;
    float c_safe_left = 0, c_safe_right = 0, c_safe_top = 0, c_safe_bottom = 0;
    // Set by the design-resolution rule at start-up and on every window resize (setConstants
    // leaves them): a screen of aspect 1.34 or less, and one of 1.95 or more (the wide screen the
    // layout loader aligns for).
    bool CC_LOW_RATIO = false;
    bool CC_WIDTH_RATIO = false;

    // Makes the director's metrics, all zero until set (the core start does).
    static void createDisplay(eng::Director& director);

    // Recomputes every field from the view and writes each to the log.
    void setConstants(const ScreenView& view);
    // The same from the running director (frame, visible size, safe area).
    void setConstants();
    // Only the eight safe edges, the orientation taken from sizeInPixels.
    void updateSafeEdges(const eng::Rect& safeArea);
    bool isLandscape() const { return sizeInPixels.width > sizeInPixels.height; }

    // 1334 by 1000 up to an aspect of 1.34, 1624 by 750 from 1.95, else 1334 by 750; the
    // height follows the frame at the design width's scale.
    static DesignResolution chooseDesignResolution(const eng::Size& frameSize);

private:
    void logFields() const;
};

// The current director's metrics; throws std::logic_error without a director or before the core
// start made them.
ScreenMetrics& display();
