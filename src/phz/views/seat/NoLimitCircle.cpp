/*
 * Keeps two particle emitters circling the edges of a box without end, half a lap apart. The
 * constructor makes both emitters and starts their laps through restart, and setOn later changes
 * only visibility and emission, so the laps are not started over by showing the circle.
 */
#include "phz/views/seat/NoLimitCircle.h"

#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/ui/particle/ParticleSystem.h"
#include "phz/round/constant/PHZResIndex.h"

namespace phz {

NoLimitCircle::NoLimitCircle(eng::Size box, double timeScale) : box_(box), scale_(static_cast<float>(timeScale)) {
    setName("NoLimitCircle");
    setAnchorPoint({0, 0});
    setContentSize(box);
    eng::Director* d = eng::Director::getInstance();
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<eng::ParticleSystem> e = eng::ParticleSystem::create(*d, resIndex::CIRCLE_INPLAYER, i + 1);
        emitters_[i] = &addChild(std::move(e), 0, i == 0 ? "circle1" : "circle2");
    }
    restart(timeScale);
    setVisible(false);
}

// The first starts at the bottom-left corner, the second at the top-right one.
void NoLimitCircle::restart(double timeScale) {
    // The scale is stored before runLap, which reads it for each leg's time. The old actions are
    // stopped first, or two endless laps would move the same emitter.
    scale_ = static_cast<float>(timeScale);
    for (eng::ParticleSystem* e : emitters_) e->stopAllActions();
    runLap(*emitters_[0], 0);
    runLap(*emitters_[1], 2);
}

float NoLimitCircle::lapTime() const {
    // A box of 140 by 70 at scale 1 gives 2 * 210 / 70 = 6 seconds.
    return 2 * (box_.width + box_.height) / kSpeed * scale_;
}

// Clockwise: bottom-left, top-left, top-right, bottom-right.
void NoLimitCircle::runLap(eng::ParticleSystem& e, int startCorner) {
    const float w = box_.width, h = box_.height;
    const eng::Vec2 corners[] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    e.setPosition(corners[startCorner]);
    std::vector<std::unique_ptr<eng::FiniteTimeAction>> legs;
    for (int i = 1; i <= 4; ++i) {
        // From corner 2 the legs run 2-3, 3-0, 0-1 and 1-2. The last one ends where the first
        // began, so the repeat has no jump.
        const int from = (startCorner + i - 1) % 4;
        const int to = (startCorner + i) % 4;
        const bool vertical = corners[from].x == corners[to].x;
        const float time = (vertical ? h : w) / kSpeed * scale_;
        legs.push_back(std::make_unique<eng::MoveTo>(time, corners[to]));
    }
    e.runAction(std::make_unique<eng::RepeatForever>(std::make_unique<eng::Sequence>(std::move(legs))));
}

void NoLimitCircle::setOn(bool on) {
    setVisible(on);
    for (eng::ParticleSystem* e : emitters_) {
        e->resetSystem();
        // The stop follows the reset, so that a hidden circle ends up stopped.
        if (!on) e->stopSystem();
    }
}

}  // namespace phz
