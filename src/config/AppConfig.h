#pragma once

#include <string>
#include <vector>

#include "core/util/ScreenMetrics.h"

namespace eng {
class Director;
}

// The engine settings fixed before the application starts, and the design-resolution rule.
struct AppConfig {
    static constexpr bool CC_USE_FRAMEWORK = true;
    static constexpr bool CC_SHOW_FPS = true;
    static constexpr float DESIGN_WIDTH = 1334.f;
    static constexpr float DESIGN_HEIGHT = 750.f;
    static constexpr float FRAME_INTERVAL = 1.f / 60.f;

    // Picks the design size for the director's frame ("FIXED_WIDTH": the width is kept, the
    // height follows the frame), sets CC_LOW_RATIO / CC_WIDTH_RATIO and the screen metrics.
    // Runs at start-up and again whenever the landscape window changes size.
    static DesignResolution applyDesignResolution(eng::Director& director);

    // Where the director looks for the packaged files: what the asset generator wrote into
    // the build tree, then the files we author.
    static std::vector<std::string> searchPaths();
};
