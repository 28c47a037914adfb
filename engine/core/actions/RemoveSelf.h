#pragma once

#include "engine/core/ActionInstant.h"

namespace eng {

// Removes the target from its parent (at the frame's removal point).
class RemoveSelf : public ActionInstant {
public:
    void update(float t) override;
};

}  // namespace eng
