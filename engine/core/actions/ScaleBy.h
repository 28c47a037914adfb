#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ActionInterval {
public:
    ScaleBy(float duration, float s) : ScaleBy(duration, s, s) {}
    ScaleBy(float duration, float sx, float sy) : ActionInterval(duration), byX_(sx), byY_(sy) {}
    void update(float t) override;

protected:
    void onStart() override;

private:
    float byX_, byY_;
    float fromX_ = 1.f, fromY_ = 1.f;
};

}  // namespace eng
