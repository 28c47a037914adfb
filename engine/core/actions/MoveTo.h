/*
 * Declares the interval action that moves a node to a fixed position, whatever point it starts
 * from.
 */
#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/Vec2.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    MoveTo(float duration, Vec2 to) : ActionInterval(duration), to_(to) {}
    void update(float t) override;

protected:
    void onStart() override;

private:
    Vec2 to_;
    // Read from the node in onStart, so it holds no useful value before then.
    Vec2 from_;
};

}  // namespace eng
