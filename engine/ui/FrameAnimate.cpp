/*
 * Maps the action's progress from 0 to 1 onto the animation's time and shows the frame due then. A
 * target that is not a sprite is left alone.
 */
#include "engine/ui/FrameAnimate.h"

#include "engine/draw/Sprite.h"

namespace eng {

FrameAnimate::FrameAnimate(FrameAnimation animation)
    : ActionInterval(animation.duration()), animation_(std::move(animation)) {}

void FrameAnimate::onStart() {
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) original_ = sprite->getSpriteFrame();
}

void FrameAnimate::update(float t) {
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) {
        animation_.show(*sprite, animation_.frameIndexAt(t * animation_.duration()));
    }
}

void FrameAnimate::onStop() {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (animation_.restoreOriginalFrame && sprite && original_) sprite->setSpriteFrame(original_);
}

}  // namespace eng
