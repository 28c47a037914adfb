/*
 * Computes the offset of one scroll axis from finger moves and elapsed time. While a drag lasts,
 * drag() moves the offset and estimates a speed, and step() just measures the time between moves.
 * endDrag() turns that speed into inertia or settles at once; inertia that has slowed enough
 * settles too, which means an animation back to the nearest end if the offset lies beyond it.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Points per second lost each second of inertia, as a fraction of the speed.
constexpr float kDecayPerSecond = 4.0f;
constexpr float kStopSpeed = 10.0f;
// A finger that rests this long before lifting throws nothing.
constexpr float kStillBeforeRelease = 0.1f;
constexpr float kBounceBackSeconds = 0.25f;
// Past an end the content follows the finger at this fraction.
constexpr float kOverdragResistance = 0.5f;
// Past an end inertia brakes this much harder.
constexpr float kOverrunBrake = 8.0f;
// Floor for the time between two moves, so moves that arrive within one frame do not divide by
// zero.
constexpr float kMinSampleSeconds = 1.0f / 240.0f;

}  // namespace

// Leaves offset_ as it is, so new lengths can put it out of range until an offset is set.
void ScrollAxis::setLengths(float viewLength, float contentLength, bool pinLow) {
    view_ = viewLength;
    content_ = contentLength;
    pinLow_ = pinLow;
}

float ScrollAxis::minOffset() const {
    return view_ - content_;
}

float ScrollAxis::maxOffset() const {
    return 0.0f;
}

float ScrollAxis::clamp(float offset) const {
    const float lo = minOffset();
    const float hi = maxOffset();
    // Short content: view 100 and content 60 give lo 40 and hi 0, so the offset rests at 40 or 0,
    // and std::clamp must not see the reversed bounds.
    if (lo > hi) return pinLow_ ? lo : hi;
    return std::clamp(offset, lo, hi);
}

// Leaves dragging_ alone, so a drag under way continues from the new offset.
void ScrollAxis::setOffset(float offset) {
    offset_ = clamp(offset);
    velocity_ = 0;
    mode_ = Mode::Idle;
}

void ScrollAxis::animateTo(float offset, float seconds) {
    if (seconds <= 0) {
        setOffset(offset);
        return;
    }
    animFrom_ = offset_;
    animTo_ = clamp(offset);
    animTime_ = 0;
    animDuration_ = seconds;
    velocity_ = 0;
    mode_ = Mode::Animate;
}

void ScrollAxis::beginDrag() {
    dragging_ = true;
    velocity_ = 0;
    sinceMove_ = 0;
    mode_ = Mode::Idle;
}

void ScrollAxis::drag(float delta) {
    if (!dragging_) return;
    const float wanted = offset_ + delta;
    if (bounce_) {
        // The whole delta is slowed when its target lies out of range: from 0, a delta of 10 gives
        // 5.
        offset_ = wanted == clamp(wanted) ? wanted : offset_ + delta * kOverdragResistance;
    } else {
        offset_ = clamp(wanted);
    }
    const float sample = delta / std::max(sinceMove_, kMinSampleSeconds);
    // The first sample counts in full; later ones are averaged with the running speed to smooth
    // jitter.
    velocity_ = velocity_ == 0 ? sample : 0.5f * (velocity_ + sample);
    sinceMove_ = 0;
}

void ScrollAxis::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    if (!inertia_ || sinceMove_ > kStillBeforeRelease) velocity_ = 0;
    if (velocity_ != 0) {
        mode_ = Mode::Inertia;
    } else {
        startSettle();
    }
}

void ScrollAxis::startSettle() {
    velocity_ = 0;
    if (outOfRange()) {
        animateTo(clamp(offset_), kBounceBackSeconds);
    } else {
        mode_ = Mode::Idle;
    }
}

bool ScrollAxis::step(float dt) {
    const float before = offset_;
    if (dragging_) {
        sinceMove_ += dt;
        return false;
    }
    if (mode_ == Mode::Animate) {
        animTime_ += dt;
        const float t = std::min(1.0f, animTime_ / animDuration_);
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        // Ease-out: at half the time, three quarters of the way is done. The end value is assigned
        // exactly because outOfRange() compares without tolerance.
        offset_ = t >= 1.0f ? animTo_ : animFrom_ + (animTo_ - animFrom_) * eased;
        if (t >= 1.0f) mode_ = Mode::Idle;
    } else if (mode_ == Mode::Inertia) {
        offset_ += velocity_ * dt;
        const float brake = outOfRange() ? kOverrunBrake : 1.0f;
        // The factor stops at 0 so a long frame cannot reverse the motion: past an end, dt 0.05
        // would give 1 - 4 * 8 * 0.05 = -0.6.
        velocity_ *= std::max(0.0f, 1.0f - kDecayPerSecond * brake * dt);
        if (outOfRange() && !bounce_) {
            offset_ = clamp(offset_);
            velocity_ = 0;
        }
        if (std::fabs(velocity_) < kStopSpeed) startSettle();
    }
    return offset_ != before;
}

}  // namespace eng
