/*
 * Builds the row in a fixed order: the background is widened, the row takes its size, and the
 * button is hooked up last, only when there is a listener to call.
 */
#include "club/views/panels/playWay/ClubPlayWayAddNode.h"

#include "club/ClubLocalize.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "engine/core/NodeRef.h"

ClubPlayWayAddNode::ClubPlayWayAddNode(Props props) : BaseNode("ClubPlayWayAddNode", LAYOUT_PATH) {
    setAnchorPoint({0, 0});
    eng::Node* bg = clubGetChildByRoute(layout(), "bg");
    if (!bg) return;
    ClubLayout::getInstance().enlargeBackground(*bg);
    ClubLayout::applyCCCWidget(*bg, layout());
    // Read after the widening, so that the list places the row by its final size.
    setContentSize(bg->getContentSize());
    ClubLocalize::formatLabels(*bg);
    eng::Node* add = button();
    if (!add || !props.listener) return;
    ClubAddOnPressAndOnReleaseComponent::run(*add);
    // The click holds a node reference instead of the bare pointer, and skips the listener when
    // that reference yields no row.
    ClubAddClickNoSwallowComponent::run(*add, props.listView, [self = getRef(), listener = std::move(props.listener)] {
        if (auto* row = static_cast<ClubPlayWayAddNode*>(self.get())) listener(*row);
    });
}

eng::Node* ClubPlayWayAddNode::button() const {
    return clubGetChildByRoute(layout(), "bg.btnAdd");
}
