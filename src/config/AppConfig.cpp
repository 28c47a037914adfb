/*
 * Applies the chosen design size to the director and the shared screen metrics, and lists the
 * resource folders.
 */
#include "config/AppConfig.h"

#include "BuildPaths.h"
#include "engine/core/Director.h"

DesignResolution AppConfig::applyDesignResolution(eng::Director& director) {
    const DesignResolution chosen = ScreenMetrics::chooseDesignResolution(director.getFrameSize());
    ScreenMetrics& metrics = display();
    metrics.CC_LOW_RATIO = chosen.lowRatio;
    metrics.CC_WIDTH_RATIO = chosen.widthRatio;
    director.setDesignWidth(chosen.width);
    // Called last, once both ratios and the director's design width are in place.
    metrics.setConstants();
    return chosen;
}

std::vector<std::string> AppConfig::searchPaths() {
    return {PHZ_RES_BUILD_DIR, PHZ_RES_SOURCE_DIR};
}
