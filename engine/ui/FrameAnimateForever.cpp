/*
 * Adds up time and repeats the animation by taking the remainder after the delay. With delay 1 and
 * a pass of 1 second in four frames, 2.6 seconds leaves 0.6, which is frame 2.
 */
#include "engine/ui/FrameAnimateForever.h"

#include <cmath>

#include "engine/draw/Sprite.h"

namespace eng {

FrameAnimateForever::FrameAnimateForever(FrameAnimation animation, float delay)
    : animation_(std::move(animation)), delay_(delay) {}

void FrameAnimateForever::step(float dt) {
    elapsed_ += dt;
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const double pass = animation_.duration();
    // Until the delay is over the sprite keeps its picture; an empty pass must not reach fmod.
    if (!sprite || elapsed_ < delay_ || pass <= 0) return;
    const double into = std::fmod(elapsed_ - delay_, pass);
    animation_.show(*sprite, animation_.frameIndexAt(static_cast<float>(into)));
}

}  // namespace eng
