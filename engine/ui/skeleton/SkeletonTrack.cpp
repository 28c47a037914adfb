/*
 * Steps an animation clock and reports the events and pass ends it crosses. update cuts the step
 * at each pass end, hands every stretch to fireEvents, and stops once a callback has called
 * setAnimation, which shows as a changed generation_.
 */
#include "engine/ui/skeleton/SkeletonTrack.h"

#include <algorithm>

namespace eng {

void SkeletonTrack::setAnimation(const SkeletonAnimationData* anim, bool loop) {
    anim_ = anim;
    loop_ = loop;
    time_ = 0;
    lastTime_ = -1;
    finished_ = false;
    ++generation_;
}

bool SkeletonTrack::fireEvents(float from, float to, const EventFn& onEvent) {
    const unsigned gen = generation_;
    for (const EventKey& e : anim_->events) {
        const bool inside = (from < 0 ? e.time >= 0 : e.time > from) && e.time <= to;
        if (!inside || !onEvent) continue;
        onEvent(e.event);
        // anim_ may now be null or another animation, so the loop must not touch the events again.
        if (gen != generation_) return false;
    }
    return true;
}

void SkeletonTrack::update(float dt, const EventFn& onEvent, const CompleteFn& onComplete) {
    if (!anim_ || finished_) return;
    const unsigned gen = generation_;
    const float duration = anim_->duration;
    // Looping with duration 1, time 0.9 and a scaled step of 0.3, t is 1.2: events after 0.9 up to
    // 1 fire, the pass completes, then events from 0 to 0.2 fire.
    float t = time_ + std::max(0.0f, dt * timeScale_);
    // A looping track crosses the end once per pass; each pass completes once.
    while (loop_ && duration > 0 && t >= duration) {
        if (!fireEvents(lastTime_, duration, onEvent)) return;
        if (onComplete) onComplete();
        if (gen != generation_) return;
        t -= duration;
        lastTime_ = -1;
    }
    if (!loop_ && t >= duration) {
        time_ = duration;
        if (!fireEvents(lastTime_, duration, onEvent)) return;
        // Set before onComplete, so that a setAnimation call made there is not overwritten.
        finished_ = true;
        if (onComplete) onComplete();
        return;
    }
    if (!fireEvents(lastTime_, t, onEvent)) return;
    time_ = t;
    lastTime_ = t;
}

}  // namespace eng
