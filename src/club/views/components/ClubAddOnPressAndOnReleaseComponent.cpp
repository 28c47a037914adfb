/*
 * Fills a node's `onPress` and `onRelease` hooks with functions that tint it.
 */
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"

#include "club/config/ClubResConfig.h"
#include "core/gui/NodeExtras.h"
#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"

namespace {

constexpr eng::Color3B kReleasedColor{255, 255, 255};

}  // namespace

void ClubAddOnPressAndOnReleaseComponent::run(eng::Node& node) {
    ClubAddOnPressAndOnReleaseComponent(node).start();
}

void ClubAddOnPressAndOnReleaseComponent::start() {
    const eng::NodeRef target = node_.getRef();
    // The hooks outlive this component, so they hold a node reference.
    const auto paint = [target](eng::Color3B colour) {
        if (eng::Node* n = target.get()) n->setColor(colour);
    };
    NodeExtras& extras = NodeExtras::of(node_);
    // Each hook is tested by itself, so a node with only its own `onPress` still gets the default
    // `onRelease`.
    if (!extras.onPress) extras.onPress = [paint] { paint(clubRes::CLUB_BUTTON_PRESSED_COLOR); };
    if (!extras.onRelease) extras.onRelease = [paint] { paint(kReleasedColor); };
}
