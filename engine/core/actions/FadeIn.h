#pragma once

#include "engine/core/actions/FadeTo.h"

namespace eng {

// Fades to full opacity.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace eng
