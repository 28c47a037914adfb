#pragma once

#include "engine/core/actions/FadeTo.h"

namespace eng {

// Fades to transparent.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace eng
