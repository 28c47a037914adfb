/*
 * Declares the interval action that brings a node to a fixed scale, with one value for both axes
 * or one for each.
 */
#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    ScaleTo(float duration, float s) : ScaleTo(duration, s, s) {}
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), toX_(sx), toY_(sy) {}
    void update(float t) override;

protected:
    void onStart() override;

private:
    float toX_, toY_;
    // Placeholders until onStart reads the node's real scale.
    float fromX_ = 1.f, fromY_ = 1.f;
};

}  // namespace eng
