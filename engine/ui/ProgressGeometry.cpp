#include "engine/ui/ProgressGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

using Point = ProgressGeometry::Point;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Clockwise angle of p around m, measured from straight up, in [0, 2 pi).
float clockAngle(Point m, Point p) {
    float a = std::atan2(p.x - m.x, p.y - m.y);
    return a < 0 ? a + kTwoPi : a;
}

// Where the ray from m at the clockwise angle a leaves the unit square.
Point boundaryAt(Point m, float a) {
    const float dx = std::sin(a);
    const float dy = std::cos(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - m.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -m.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - m.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -m.y / dy);
    return {std::clamp(m.x + t * dx, 0.0f, 1.0f), std::clamp(m.y + t * dy, 0.0f, 1.0f)};
}

}  // namespace

std::vector<Point> ProgressGeometry::radial(float percent, Point mid, bool reverse) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    if (p <= 0) return {};
    // Counter-clockwise is clockwise in a mirrored square.
    const Point m{reverse ? 1 - mid.x : mid.x, mid.y};
    const float end = p * kTwoPi;
    std::vector<Point> fan{m, {m.x, 1}};
    for (Point corner : {Point{1, 1}, Point{1, 0}, Point{0, 0}, Point{0, 1}}) {
        if (clockAngle(m, corner) < end) fan.push_back(corner);
    }
    fan.push_back(p >= 1 ? Point{m.x, 1} : boundaryAt(m, end));
    if (reverse) {
        for (Point& pt : fan) pt.x = 1 - pt.x;
    }
    return fan;
}

std::vector<Point> ProgressGeometry::bar(float percent, Point mid, Point rate) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    const Point grow{(1 - rate.x) + rate.x * p, (1 - rate.y) + rate.y * p};
    const Point lo{mid.x - mid.x * grow.x, mid.y - mid.y * grow.y};
    const Point hi{mid.x + (1 - mid.x) * grow.x, mid.y + (1 - mid.y) * grow.y};
    return {lo, hi};
}

}  // namespace eng
