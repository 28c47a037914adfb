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
