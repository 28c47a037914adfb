#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/Vec2.h"

namespace eng {

// Moves by a delta from where the node is when the action starts (each repeat goes on
// from there).
class MoveBy : public ActionInterval {
public:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    void update(float t) override;

protected:
    void onStart() override;

private:
    Vec2 delta_;
    Vec2 from_;
};

}  // namespace eng
