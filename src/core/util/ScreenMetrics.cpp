/*
 * Keeps one record of screen measurements on the director and derives the edges, centres and safe
 * edges in it from a view. createDisplay has to run first, since display() looks the record up and
 * does not make it. setConstants() reads the director into a view and passes it to
 * setConstants(view), which fills the plain edges, then the safe ones, then logs.
 * chooseDesignResolution stands apart: it touches no record and gives its answer back to the
 * caller.
 */
#include "core/util/ScreenMetrics.h"

#include "core/Global.h"
#include "engine/core/Director.h"

#include <stdexcept>

namespace {

// The metrics of one director's screen, among its services.
struct Display {
    ScreenMetrics metrics;
};

}  // namespace

ScreenMetrics& display() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("the screen metrics need a director");
    return director->getService<Display>().metrics;
}

void ScreenMetrics::createDisplay(eng::Director& director) {
    director.createService<Display>();
}

DesignResolution ScreenMetrics::chooseDesignResolution(const eng::Size& frameSize) {
    DesignResolution out;
    // A frame without height gets ratio 0, which avoids the division and lands in the low-ratio
    // branch.
    const float ratio = frameSize.height > 0 ? frameSize.width / frameSize.height : 0.f;
    if (ratio <= 1.34f) {
        out = DesignResolution{1334.f, 1000.f, true, false};
    } else if (ratio >= 1.95f) {
        out = DesignResolution{1624.f, 750.f, false, true};
    }
    // A 1920 by 1080 frame has ratio 1.78, keeps the default width 1334 and gets height 1080 *
    // 1334 / 1920 = 750.4. A frame without width keeps the height chosen above.
    if (frameSize.width > 0) out.height = frameSize.height * out.width / frameSize.width;
    return out;
}

void ScreenMetrics::setConstants(const ScreenView& view) {
    sizeInPixels = view.frameSize;
    contentScaleFactor = view.contentScaleFactor;
    size = view.designSize;
    width = size.width;
    height = size.height;
    cx = width / 2;
    cy = height / 2;
    left = 0;
    right = width;
    top = height;
    bottom = 0;
    c_left = -width / 2;
    c_right = width / 2;
    c_top = height / 2;
    c_bottom = -height / 2;
    center = {cx, cy};
    left_top = {left, top};
    left_bottom = {left, bottom};
    left_center = {left, cy};
    right_top = {right, top};
    right_bottom = {right, bottom};
    right_center = {right, cy};
    top_center = {cx, top};
    top_bottom = {cx, bottom};
    // Has to follow the assignments above: it reads the plain edges, and sizeInPixels for the
    // orientation.
    updateSafeEdges(view.safeArea);
    logFields();
}

void ScreenMetrics::setConstants() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    setConstants(ScreenView{director->getFrameSize(), director->getVisibleSize(), 1.f, director->getSafeArea()});
}

void ScreenMetrics::updateSafeEdges(const eng::Rect& safeArea) {
    const float x = safeArea.origin.x;
    const float y = safeArea.origin.y;
    const bool landscape = isLandscape();
    // The left inset serves both sides, so with width 1624 and an origin x of 44 the safe edges
    // are 44 and 1580. The size of the safe area is not read.
    safe_left = landscape ? left + x : left;
    safe_right = landscape ? right - x : right;
    safe_top = landscape ? top : top - y;
    safe_bottom = bottom;
    c_safe_left = c_left + x;
    c_safe_right = c_right - x;
    c_safe_top = landscape ? c_top : c_top - y;
    c_safe_bottom = c_bottom;
}

void ScreenMetrics::logFields() const {
    const std::pair<const char*, float> fields[] = {
        {"sizeInPixels.width", sizeInPixels.width},
        {"sizeInPixels.height", sizeInPixels.height},
        {"contentScaleFactor", contentScaleFactor},
        {"width", width},
        {"height", height},
        {"cx", cx},
        {"cy", cy},
        {"left", left},
        {"right", right},
        {"top", top},
        {"bottom", bottom},
        {"c_left", c_left},
        {"c_right", c_right},
        {"c_top", c_top},
        {"c_bottom", c_bottom},
        {"safe_left", safe_left},
        {"safe_right", safe_right},
        {"safe_top", safe_top},
        {"safe_bottom", safe_bottom},
        {"c_safe_left", c_safe_left},
        {"c_safe_right", c_safe_right},
        {"c_safe_top", c_safe_top},
        {"c_safe_bottom", c_safe_bottom},
    };
    for (const auto& [name, value] : fields) printInfo("display.%s = %0.2f", name, value);
}
