#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Size.h"

namespace journey {

// Walks a shown node tree in drawing order and finds what a player would read as a broken
// screen: two visible text labels or buttons whose boxes overlap, and a label that runs out of
// its panel (the nearest nine-slice plate or clipping area above it) or out of the screen.
// A caption or button lying wholly on a button drawn before it is that button's face. What a
// full-screen cover (a panel's dim mask, a picture over the whole screen) is drawn over counts
// as hidden, as does what lies wholly under a dialog-sized opaque plate drawn after it. A node the layout marks as
// meant to overlap (a badge on a button, a count on an icon) is left out with its subtree; the system's start tells the
// check how to read that mark. Main thread only; the tree is read, never changed.
class OverlapCheck {
public:
    using MeantOverlap = std::function<bool(const eng::Node&)>;
    // Installed once by a test program's system start; without one nothing is marked.
    static void installMeantOverlap(MeantOverlap meant);

    // Each fault as one line naming both nodes by their name paths and texts; empty when the
    // screen is clean. `screen` is the design size, the world box of the screen.
    static std::vector<std::string> run(const eng::Node& root, eng::Size screen);
    // The faults as one text for a test's failure message.
    static std::string describe(const std::vector<std::string>& faults);
};

}  // namespace journey
