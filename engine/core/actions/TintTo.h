/*
 * Declares the interval action that shifts a node's colour to a fixed one.
 */
#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/Color3B.h"

namespace eng {

class TintTo : public ActionInterval {
public:
    TintTo(float duration, Color3B to) : ActionInterval(duration), to_(to) {}
    void update(float t) override;

protected:
    void onStart() override;

private:
    Color3B to_;
    // Taken from the node in onStart, at each start.
    Color3B from_;
};

}  // namespace eng
