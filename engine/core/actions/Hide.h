/*
 * Declares the instant action that makes its target node invisible.
 */
#pragma once

#include "engine/core/ActionInstant.h"

namespace eng {

class Hide : public ActionInstant {
public:
    void update(float t) override;
};

}  // namespace eng
