/*
 * Fills one player's cell in a replay row with nickname and score, through the same `reset`
 * whether the cell is new or reused.
 */
#include "club/views/panels/replay/ClubReplayListItemHeadNode.h"

#include "club/views/ClubViewKit.h"
#include "club/views/panels/record/ClubRecordFilter.h"
#include "engine/draw/Label.h"
#include "record/Record.h"

ClubReplayListItemHeadNode::ClubReplayListItemHeadNode(const Json& params)
    : BaseNode("ClubReplayListItemHeadNode", LAYOUT_PATH) {
    setAnchorPoint({0.5f, 0.5f});
    // The size comes from the layout, as this class has no size constant of its own; it is set
    // even before the first fill.
    if (eng::Node* node = clubGetChildByRoute(layout(), "node")) setContentSize(node->getContentSize());
    reset(params);
}

void ClubReplayListItemHeadNode::reset(const Json& params) {
    const Json& player = Record::asObject(Record::field(params, "player"));
    // A part that is missing or is not a label is skipped, and the other is still filled.
    if (auto* name = dynamic_cast<eng::Label*>(part("nickname"))) name->setString(Record::text(player, "nickname"));
    if (auto* score = dynamic_cast<eng::Label*>(part("score")))
        ClubRecordFilter::showScore(*score, Record::field(player, "score"));
}

eng::Node* ClubReplayListItemHeadNode::part(const char* name) const {
    return clubGetChildByRoute(layout(), std::string("node.") + name);
}
