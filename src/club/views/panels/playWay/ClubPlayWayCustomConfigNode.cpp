/*
 * Lays out one row for a rule set: the background is fitted first, the row takes its size, the
 * texts are filled from the record, and the buttons are hooked up last. The isStart flag chooses
 * between the start button and the delete and modify pair. The row holds its own record, which a
 * listener reads back from the row it is given.
 */
#include "club/views/panels/playWay/ClubPlayWayCustomConfigNode.h"

#include "club/model/ClubCustomConfig.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "club/views/lobby/ClubLobbyTexts.h"
#include "engine/core/NodeRef.h"
#include "record/Record.h"

// A record that is not an object becomes an empty one, so the row is still built.
ClubPlayWayCustomConfigNode::ClubPlayWayCustomConfigNode(Props props)
    : BaseNode("ClubPlayWayCustomConfigNode", LAYOUT_PATH),
      customConfig_(props.customConfig.is_object() ? std::move(props.customConfig) : Json::object()) {
    setAnchorPoint({0, 0});
    eng::Node* bg = part("bg");
    if (!bg) return;
    // Widening has to come before the size is read below, or the row would report the width of the
    // plain background.
    if (props.isAdapter) {
        ClubLayout::getInstance().enlargeBackground(*bg);
        ClubLayout::applyCCCWidget(*bg, layout());
    }
    setContentSize(bg->getContentSize());
    fillTexts(props.index);
    connect("btnDelete", !props.isStart, std::move(props.listenerDelete), props.listView);
    connect("btnModify", !props.isStart, std::move(props.listenerModify), props.listView);
    connect("btnStart", props.isStart, std::move(props.listenerStart), props.listView);
}

eng::Node* ClubPlayWayCustomConfigNode::part(const char* route) const {
    return clubGetChildByRoute(layout(), route);
}

void ClubPlayWayCustomConfigNode::fillTexts(int index) {
    eng::Node* bg = part("bg");
    if (eng::Node* mark = part("bg.auto")) mark->setVisible(Record::asBool(Record::field(customConfig_, "autoCreate")));
    ClubLobbyTexts::setText(bg, "labelIndex", std::to_string(index));
    ClubLobbyTexts::setText(bg, "labelName", Record::text(customConfig_, "customConfigName"));
    ClubLobbyTexts::setText(bg, "labelSummary1", ClubCustomConfig::getSummaryWithNameAndPayment(customConfig_));
    ClubLobbyTexts::setText(bg, "labelSummary2", ClubCustomConfig::getSummaryWithBasic(customConfig_));
}

// Visibility is set even when there is no listener; the click needs both. With isStart true,
// btnDelete gets shown = false, is hidden and returns before its listener is hooked up.
void ClubPlayWayCustomConfigNode::connect(const char* name, bool shown, Listener listener, eng::Node* listView) {
    eng::Node* button = part((std::string("bg.") + name).c_str());
    if (!button) return;
    button->setVisible(shown);
    if (!shown || !listener) return;
    ClubAddOnPressAndOnReleaseComponent::run(*button);
    ClubAddClickNoSwallowComponent::run(*button, listView, [self = getRef(), listener = std::move(listener)] {
        if (auto* row = static_cast<ClubPlayWayCustomConfigNode*>(self.get())) listener(*row);
    });
}
