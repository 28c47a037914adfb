/*
 * Walks the tree under a node depth first and restyles the buttons it meets.
 */
#include "club/views/components/ClubButtonColorComponent.h"

#include "club/config/ClubResConfig.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

void ClubButtonColorComponent::start() {
    visit(node_);
}

void ClubButtonColorComponent::visit(eng::Node& node) {
    // Only children are tested, so a start node that is itself a button keeps its look.
    for (const auto& child : node.getChildren()) {
        if (auto* button = dynamic_cast<eng::Button*>(child.get())) {
            button->setZoomScale(0);
            button->setPressedTint(clubRes::CLUB_BUTTON_PRESSED_COLOR);
        } else {
            visit(*child);
        }
    }
}
