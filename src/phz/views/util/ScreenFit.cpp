/*
 * Judges width by the visible size: 2000 by 1000 is wide at 2.0, 1920 by 1080 is not at 1.78.
 * Without a director or a height the answer is not wide.
 */
#include "phz/views/util/ScreenFit.h"

#include "engine/core/Director.h"

namespace phz {

bool ScreenFit::isWidescreen() {
    const eng::Director* director = eng::Director::getInstance();
    if (!director) return false;
    const eng::Size size = director->getVisibleSize();
    return size.height > 0 && size.width / size.height > WIDE_RATIO;
}

float ScreenFit::getScale() {
    return isWidescreen() ? 0.8f : 1.f;
}

}  // namespace phz
