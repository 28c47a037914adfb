/*
 * Turns a list of frames and a delay into a picture for any moment, and into actions that play it.
 * play() hands each action its own copy of the animation, and the action comes back to
 * frameIndexAt() and show() as time passes.
 */
#include "engine/ui/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/ui/FrameAnimate.h"
#include "engine/ui/FrameAnimateForever.h"

namespace eng {

FrameAnimation FrameAnimation::fromFrameNames(Director& director, const std::vector<std::string>& names, float delay) {
    FrameAnimation a;
    a.delayPerUnit = delay;
    SpriteFrameCache& cache = DrawServices::of(director).frames();
    for (const std::string& name : names) {
        // A skipped name leaves no gap: the animation gets shorter by one delay per loop.
        if (auto frame = cache.getSpriteFrameByName(name)) a.frames.push_back(std::move(frame));
    }
    return a;
}

std::size_t FrameAnimation::frameIndexAt(float seconds) const {
    const std::size_t n = frames.size();
    if (n == 0 || delayPerUnit <= 0) return 0;
    const std::size_t total = n * std::max(1u, loops);
    // Slack so that k delays of float time land on frame k.
    const auto step = static_cast<std::size_t>(std::max(0.0, std::floor(seconds / delayPerUnit + 1e-4)));
    // Capped before the remainder, so the end holds the last frame instead of wrapping to the
    // first. Four frames of 0.25 seconds in two loops: 1.3 seconds is step 5, frame 1; 2 seconds
    // is step 8, capped to 7, frame 3.
    return std::min(total - 1, step) % n;
}

void FrameAnimation::show(Sprite& sprite, std::size_t index) const {
    // The range check also covers an empty animation, for which frameIndexAt() gives 0.
    if (index >= frames.size() || sprite.getSpriteFrame() == frames[index]) return;
    sprite.setSpriteFrame(frames[index]);
}

ActionHandle FrameAnimation::play(Sprite& sprite, const PlayOptions& options) const {
    if (options.forever) return sprite.runAction(std::make_unique<FrameAnimateForever>(*this, options.delay));
    std::vector<std::unique_ptr<FiniteTimeAction>> parts;
    if (options.delay > 0) parts.push_back(std::make_unique<DelayTime>(options.delay));
    parts.push_back(std::make_unique<FrameAnimate>(*this));
    // The callback comes before the removal, so it runs while this sequence has not yet removed
    // the sprite.
    if (options.onComplete) parts.push_back(std::make_unique<CallFunc>(options.onComplete));
    if (options.removeSelf) parts.push_back(std::make_unique<RemoveSelf>());
    return sprite.runAction(std::make_unique<Sequence>(std::move(parts)));
}

}  // namespace eng
