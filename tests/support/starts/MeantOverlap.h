#pragma once
// How the overlap check of a system test program reads the layouts' mark of a meant overlap:
// the flag the layout loader leaves in the node's extras.
#include "core/gui/NodeExtras.h"
#include "journey/check/OverlapCheck.h"

inline void installLayoutMeantOverlap() {
    journey::OverlapCheck::installMeantOverlap([](const eng::Node& node) {
        const NodeExtras* extras = NodeExtras::find(node);
        return extras && extras->overlapMeant;
    });
}
