#pragma once
// One animation track: which animation plays, where it stands, looping and time
// scale, and the events and completions that stepping it passes over.
#include <functional>

#include "engine/ui/skeleton/SkeletonData.h"

namespace eng {

class SkeletonTrack {
public:
    using EventFn = std::function<void(const EventData&)>;
    using CompleteFn = std::function<void()>;

    // Starts the animation from 0 (none clears the track).
    void setAnimation(const SkeletonAnimationData* anim, bool loop);
    const SkeletonAnimationData* animation() const { return anim_; }
    bool loop() const { return loop_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    // Time within the current pass, in animation seconds.
    float time() const { return time_; }
    // A track that played its last pass to the end (never for a loop).
    bool finished() const { return finished_; }

    // Advances by dt real seconds. Events whose time is passed fire in order
    // (an event at 0 fires at the start of every pass); completion fires once at
    // the end of every pass. Callbacks may clear or replace the animation; the
    // step then stops.
    void update(float dt, const EventFn& onEvent, const CompleteFn& onComplete);

private:
    // Fires events in (from, to]; `from` below 0 includes time 0.
    bool fireEvents(float from, float to, const EventFn& onEvent);

    const SkeletonAnimationData* anim_ = nullptr;
    bool loop_ = false;
    float timeScale_ = 1;
    float time_ = 0;
    float lastTime_ = -1;
    bool finished_ = false;
    unsigned generation_ = 0;  // changes when a callback replaces the animation
};

}  // namespace eng
