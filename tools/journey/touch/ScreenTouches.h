#pragma once

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace journey {

// Touches as a finger makes them, dispatched to a director's touch listeners at once (no frame
// runs in between). What the headless tests and the journey driver press and drag with.
// Main thread only.
class ScreenTouches {
public:
    explicit ScreenTouches(eng::Director& director) : director_(director) {}

    // The world centre of a node's own box.
    static eng::Vec2 centreOf(const eng::Node& node);
    // Began, then ended at the same place.
    void tap(eng::Vec2 world, int touchId = 0);
    void tapNode(const eng::Node& node, int touchId = 0) { tap(centreOf(node), touchId); }
    // Began at `from`, a first move `lift` points up (past any drag threshold), a move to the
    // height `toY`, and the end there: a hand card dragged up onto the table.
    void dragUp(eng::Vec2 from, float toY, float lift = 150.f, int touchId = 0);

private:
    eng::Director& director_;
};

}  // namespace journey
