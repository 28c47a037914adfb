#pragma once

namespace eng {

// Easing curves: each maps progress 0..1 to eased progress, with f(0) = 0 and f(1) = 1.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// `period` is used by the elastic curves only (0.3 is the usual value).
float applyEase(Ease ease, float t, float period = 0.3f);

}  // namespace eng
