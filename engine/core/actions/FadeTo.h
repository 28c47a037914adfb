#pragma once

#include <cstdint>

#include "engine/core/ActionInterval.h"

namespace eng {

// Changes the node's opacity to a value (0..255).
class FadeTo : public ActionInterval {
public:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), to_(opacity) {}
    void update(float t) override;

protected:
    void onStart() override;

private:
    uint8_t to_;
    uint8_t from_ = 255;
};

}  // namespace eng
