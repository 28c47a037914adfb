#include "config/AppConfig.h"

#include "engine/core/Director.h"

DesignResolution AppConfig::applyDesignResolution(eng::Director& director) {
    const DesignResolution chosen = ScreenMetrics::chooseDesignResolution(director.getFrameSize());
    CC_LOW_RATIO = chosen.lowRatio;
    CC_WIDTH_RATIO = chosen.widthRatio;
    director.setDesignWidth(chosen.width);
    display.setConstants();
    return chosen;
}

std::vector<std::string> AppConfig::searchPaths() {
    return {PHZ_RES_BUILD_DIR, PHZ_RES_SOURCE_DIR};
}
