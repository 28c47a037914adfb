/*
 * Turns taps and drags into Began, Moved and Ended dispatches that share one touch id per gesture.
 */
#include "ScreenTouches.h"

#include "engine/core/Touch.h"

namespace journey {

eng::Vec2 ScreenTouches::centreOf(const eng::Node& node) {
    const eng::Rect r = node.getWorldBoundingBox();
    return {r.getMidX(), r.getMidY()};
}

void ScreenTouches::tap(eng::Vec2 world, int touchId) {
    director_.dispatchTouch(eng::TouchPhase::Began, touchId, world);
    director_.dispatchTouch(eng::TouchPhase::Ended, touchId, world);
}

void ScreenTouches::dragUp(eng::Vec2 from, float toY, float lift, int touchId) {
    director_.dispatchTouch(eng::TouchPhase::Began, touchId, from);
    director_.dispatchTouch(eng::TouchPhase::Moved, touchId, {from.x, from.y + lift});
    // From height 100 with the default lift and `toY` 520, the touch goes 100, 250, 520, with x
    // unchanged throughout.
    director_.dispatchTouch(eng::TouchPhase::Moved, touchId, {from.x, toY});
    director_.dispatchTouch(eng::TouchPhase::Ended, touchId, {from.x, toY});
}

}  // namespace journey
