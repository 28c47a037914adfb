#pragma once

#include "engine/core/Node.h"

namespace eng {
class ParticleSystem;
}

namespace phz {

// A turn without limit: two particle emitters run clockwise around a box's edges at 70 points
// a second, half a lap apart. Built once per seat and only shown or hidden afterwards.
class NoLimitCircle : public eng::Node {
public:
    static constexpr float kSpeed = 70.f;

    // `timeScale` stretches the lap (replays at other speeds).
    NoLimitCircle(eng::Size box, double timeScale);

    void setOn(bool on);
    // Both laps start again from their corners at that replay speed, as in a circle built now.
    void restart(double timeScale);
    bool isOn() const { return isVisible(); }
    const eng::ParticleSystem* emitter(int i) const { return emitters_[i]; }
    // Seconds per lap.
    float lapTime() const;

private:
    void runLap(eng::ParticleSystem& e, int startCorner);

    eng::Size box_;
    float scale_;
    eng::ParticleSystem* emitters_[2] = {nullptr, nullptr};
};

}  // namespace phz
