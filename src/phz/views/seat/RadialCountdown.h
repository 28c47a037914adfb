#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Size.h"
#include "engine/core/TimerHandle.h"

namespace eng {
class ProgressTimer;
class Sprite;
}  // namespace eng

namespace phz {

// The turn countdown around an avatar: a ring filled clockwise from twelve o'clock with the
// elapsed share of the turn, and a pointer riding the box's edge at the ring's end. The ring
// moves smoothly between the whole-second steps of the server time and never lags behind the
// real elapsed share; once full it removes itself. Its tick ends with the node.
class RadialCountdown : public eng::Node {
public:
    static constexpr float kTick = 0.05f;

    struct Pointer {
        eng::Vec2 pos;
        float rotation = 0;
    };

    // `box`: the frame it runs around; `correct`: the shown share is nudged by angle so the
    // ring's end meets the pointer on the frame's straight edges.
    RadialCountdown(int64_t deadline, eng::Size box, bool correct);

    float getProgress() const { return progress_; }
    const eng::ProgressTimer* ring() const { return ring_; }
    const eng::Sprite* pointer() const { return pointer_; }

    // Where the pointer stands on the box's edge for the angle a (degrees, 360 at twelve
    // o'clock, decreasing clockwise).
    static Pointer pointerAt(float angle, eng::Size box);
    // The share the ring shows for progress p at angle a.
    static float shownPercent(float p, float angle, bool correct);

protected:
    void onEnter() override;

private:
    void tick();
    void finish();

    int64_t deadline_;
    int64_t total_;
    eng::Size box_;
    bool correct_;
    float progress_ = 0;
    eng::ProgressTimer* ring_ = nullptr;
    eng::Sprite* pointer_ = nullptr;
    eng::TimerHandle timer_;
};

}  // namespace phz
