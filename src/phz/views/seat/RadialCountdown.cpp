/*
 * Moves a countdown forward on a 0.05-second tick although the server time it follows counts whole
 * seconds. Entering the scene runs one tick at once and schedules the rest. A tick raises
 * progress_, turns it into an angle, and takes both the ring's percentage and the pointer's place
 * from that angle. Both nodes are owned as children, so the raw pointers to them hold only until
 * finish() clears them.
 */
#include "phz/views/seat/RadialCountdown.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/manager/ResManager.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "phz/round/constant/PHZResIndex.h"

namespace phz {

namespace {

constexpr float kPi = 3.14159265358979f;

// The crossing of segment p0-p1 with segment q0-q1, if any.
std::optional<eng::Vec2> crossing(eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 q0, eng::Vec2 q1) {
    // Solves p0 + t*r = q0 + u*s. The tolerance keeps hits on an end point, which pointerAt needs
    // at the corners, where its ray ends exactly on the box (t = 1).
    const float rx = p1.x - p0.x, ry = p1.y - p0.y;
    const float sx = q1.x - q0.x, sy = q1.y - q0.y;
    const float den = rx * sy - ry * sx;
    if (std::abs(den) < 1e-6f) return std::nullopt;
    const float qpx = q0.x - p0.x, qpy = q0.y - p0.y;
    const float t = (qpx * sy - qpy * sx) / den;
    const float u = (qpx * ry - qpy * rx) / den;
    constexpr float eps = 1e-4f;
    if (t < -eps || t > 1 + eps || u < -eps || u > 1 + eps) return std::nullopt;
    return eng::Vec2{p0.x + t * rx, p0.y + t * ry};
}

}  // namespace

RadialCountdown::RadialCountdown(int64_t deadline, eng::Size box, bool correct)
    : deadline_(deadline), total_(deadline - TimeUtils::getServerTime()), box_(box), correct_(correct) {
    setName("RadialCountdown");
    setAnchorPoint({0, 0});
    setContentSize(box);
    auto ring = std::make_unique<eng::ProgressTimer>(ResManager::getInstance().loadFrame(resIndex::COUNT_PROCESS));
    ring->setType(eng::ProgressTimer::Type::RADIAL);
    ring->setContentSize({box.width + 2, box.height + 2});
    ring->setAnchorPoint({0.5f, 0.5f});
    ring->setPosition(box.width / 2, box.height / 2);
    ring_ = &addChild(std::move(ring), 0, "ring");
    pointer_ = &addChild(ResManager::getInstance().loadSprite(resIndex::COUNT_POINT), 1, "pointer");
    pointer_->setRotation(180);
    pointer_->setPosition(box.width / 2, box.height);
}

void RadialCountdown::onEnter() {
    tick();
    if (!timer_.isActive() && getParent()) timer_ = schedule([this](float) { tick(); }, kTick);
}

void RadialCountdown::tick() {
    if (!ring_) return;
    const int64_t left = deadline_ - TimeUtils::getServerTime();
    if (total_ <= 0) {
        finish();
        return;
    }
    const float elapsed = static_cast<float>(total_ - left) / static_cast<float>(total_) * 100.f;
    // The larger value wins, so progress never runs back. With total_ 10 and 7 left, elapsed is
    // 30: the first tick gives 30.5, the next 31 while the clock still says 7, and 20 ticks cover
    // the 10 percent of one second.
    progress_ = std::max(progress_, elapsed);
    progress_ += 100.f / static_cast<float>(total_) * kTick;
    if (progress_ > 100.f) {
        finish();
        return;
    }
    const float angle = 360.f - 3.6f * progress_;
    ring_->setPercentage(shownPercent(progress_, angle, correct_));
    const Pointer p = pointerAt(angle, box_);
    pointer_->setPosition(p.pos);
    pointer_->setRotation(p.rotation);
}

// The ring is full (or the turn was over before it began): ring and pointer go, the tick ends.
void RadialCountdown::finish() {
    progress_ = 0;
    timer_.cancel();
    ring_ = nullptr;
    pointer_ = nullptr;
    removeAllChildren();
}

float RadialCountdown::shownPercent(float p, float a, bool correct) {
    if (!correct) return p;
    // At p = 87.5 the angle is 45, so 84.5 is shown; at p = 10 it is 324, so 13 is shown.
    if (a > 20 && a < 70) return p - 3;
    if (a > 105 && a < 170) return p + 3;
    if (a > 200 && a < 242) return p - 3;
    if (a > 290 && a < 358) return p + 3;
    return p;
}

RadialCountdown::Pointer RadialCountdown::pointerAt(float angle, eng::Size box) {
    const float w = box.width, h = box.height;
    const eng::Vec2 c{w / 2, h / 2};
    // Half the diagonal, the shortest ray that still reaches the corners. In a 100 by 100 box,
    // angle 270 ends at x = 120.7 and crosses the right edge at (100, 50).
    const float r = std::sqrt(c.x * c.x + c.y * c.y);
    const float rad = angle * kPi / 180.f;
    // (0, r) turned counter-clockwise by the angle.
    const eng::Vec2 end{c.x - r * std::sin(rad), c.y + r * std::cos(rad)};
    struct Edge {
        eng::Vec2 a, b;
        float rotation;
    };
    const Edge edges[] = {{{0, h}, {w, h}, -180}, {{0, 0}, {0, h}, 90}, {{0, 0}, {w, 0}, 0}, {{w, 0}, {w, h}, -90}};
    Pointer out{{w / 2, h}, -180};
    // In this order, the last edge crossed wins at a corner.
    for (const Edge& e : edges) {
        if (auto at = crossing(c, end, e.a, e.b)) out = {*at, e.rotation};
    }
    return out;
}

}  // namespace phz
