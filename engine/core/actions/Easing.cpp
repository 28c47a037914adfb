/*
 * Computes eased progress from linear progress. applyEase picks the formula: the simple curves are
 * worked out in place, while the back, elastic and bounce families go to helpers. No state is
 * kept, so the same input gives the same result.
 */
#include "engine/core/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas joined where they reach 1. As 7.5625 is 2.75 squared, the first arc hits 1 at t =
// 1/2.75. For t = 0.5 the second arc gives 7.5625 * 0.04545^2 + 0.75, about 0.766.
float bounceOut(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elastic(Ease e, float t, float period) {
    // The decaying wave only shrinks to about 2^-10 at its far end, so the end points are returned
    // exactly.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    if (period <= 0.f) period = e == Ease::ElasticInOut ? 0.3f * 1.5f : 0.3f;
    // A quarter period of phase shift puts the sine at -1 where the decay factor is 1, which makes
    // the wave meet its end value, and the two halves of the in-out curve meet at 0.5.
    const float s = period / 4.f;
    switch (e) {
        case Ease::ElasticIn: {
            t -= 1.f;
            return -std::pow(2.f, 10.f * t) * std::sin((t - s) * 2.f * kPi / period);
        }
        case Ease::ElasticOut:
            return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) + 1.f;
        default: {
            t = t * 2.f - 1.f;
            if (t < 0.f) return -0.5f * std::pow(2.f, 10.f * t) * std::sin((t - s) * 2.f * kPi / period);
            return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / period) * 0.5f + 1.f;
        }
    }
}

float back(Ease e, float t) {
    // Dips below 0 before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. BackOut
    // passes 1 in the same way, so callers must accept values outside 0..1.
    if (e == Ease::BackIn) return t * t * ((kBack + 1.f) * t - kBack);
    if (e == Ease::BackOut) {
        t -= 1.f;
        return t * t * ((kBack + 1.f) * t + kBack) + 1.f;
    }
    const float o = kBack * 1.525f;
    t *= 2.f;
    if (t < 1.f) return t * t * ((o + 1.f) * t - o) / 2.f;
    t -= 2.f;
    return t * t * ((o + 1.f) * t + o) / 2.f + 1.f;
}
}  // namespace

float applyEase(Ease ease, float t, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::SineIn:
            return 1.f - std::cos(t * kPi / 2.f);
        case Ease::SineOut:
            return std::sin(t * kPi / 2.f);
        case Ease::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return -t * (t - 2.f);
        case Ease::QuadInOut:
            return t < 0.5f ? 2.f * t * t : -2.f * t * t + 4.f * t - 1.f;
        case Ease::CubicIn:
            return t * t * t;
        case Ease::CubicOut: {
            const float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case Ease::CubicInOut: {
            if (t < 0.5f) return 4.f * t * t * t;
            const float u = 2.f * t - 2.f;
            return 0.5f * u * u * u + 1.f;
        }
        case Ease::BackIn:
        case Ease::BackOut:
        case Ease::BackInOut:
            return back(ease, t);
        case Ease::ElasticIn:
        case Ease::ElasticOut:
        case Ease::ElasticInOut:
            return elastic(ease, t, period);
        case Ease::BounceIn:
            return 1.f - bounceOut(1.f - t);
        case Ease::BounceOut:
            return bounceOut(t);
        case Ease::BounceInOut:
            // Each half runs a full bounce at double speed and half height: t = 0.25 gives (1 -
            // bounceOut(0.5)) * 0.5, about 0.117.
            return t < 0.5f ? (1.f - bounceOut(1.f - 2.f * t)) * 0.5f : bounceOut(2.f * t - 1.f) * 0.5f + 0.5f;
    }
    // Reached only by a value that is none of the enumerators; it is treated as linear.
    return t;
}

}  // namespace eng
