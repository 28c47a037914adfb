#pragma once

#include <memory>

#include "engine/core/NodeRef.h"

namespace eng {
class Node;
}

// The frame the club's tabbed full-screen panels share: the layout's root spread over the
// screen with the title and the top-right buttons under its top edge, and the one page shown
// in the content area, replaced whole on every tab change. Main thread only.
namespace ClubTabScreen {
// The title and the top-right buttons stand this far below the screen's top edge.
inline constexpr float TOP_BAR_DROP = 40;

void placeFrame(eng::Node& root);
// Removes the page `current` names, then puts `next` (when given) into the container at the
// container's size; `current` names the new page afterwards (or nothing).
void replacePage(eng::NodeRef& current, eng::Node* container, std::unique_ptr<eng::Node> next);
}  // namespace ClubTabScreen
