/*
 * Declares the instant action that makes its target node visible.
 */
#pragma once

#include "engine/core/ActionInstant.h"

namespace eng {

class Show : public ActionInstant {
public:
    void update(float t) override;
};

}  // namespace eng
