/*
 * Shows one replay in a table row that can be refilled. The constructor does the lasting work,
 * localising the layout and tying the two buttons to listener fields, and `reset` then stores a
 * replay, swaps the listeners and rewrites heads and texts. The heads and texts read the stored
 * copy, so it has to be set before them.
 */
#include "club/views/panels/replay/ClubReplayListItemNode.h"

#include "club/ClubLocalize.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/record/ClubRecordFilter.h"
#include "club/views/panels/replay/ClubReplayListItemHeadNode.h"
#include "engine/draw/Label.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

// Does nothing for a null node or one that is not a label.
void setText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

}  // namespace

ClubReplayListItemNode::ClubReplayListItemNode(eng::TableView& table)
    : BaseNode("ClubReplayListItemNode", LAYOUT_PATH),
      table_(table.getRef()),
      codePrefix_(ClubLocalize::format("${roomAlias}号: ")) {
    setContentSize({WIDTH, HEIGHT});
    setAnchorPoint({0.5f, 0.5f});
    if (eng::Node* node = clubGetChildByRoute(layout(), "node")) ClubLocalize::formatLabels(*node);
    // Passes the member's address, not the listener, which is still empty at this point; the tap
    // reads whatever `reset` stored last.
    connect("btnPlay", &ClubReplayListItemNode::play_);
    connect("btnShare", &ClubReplayListItemNode::share_);
}

eng::Node* ClubReplayListItemNode::part(const char* route) const {
    return clubGetChildByRoute(layout(), std::string("node.") + route);
}

void ClubReplayListItemNode::connect(const char* name, Listener ClubReplayListItemNode::*listener) {
    ClubRecordFilter::onRowButton(part(name), table_.get(), [self = getRef(), listener] {
        // Null once the row is gone, in which case the tap is ignored.
        auto* row = static_cast<ClubReplayListItemNode*>(self.get());
        if (!row || !(row->*listener)) return;
        // The copy keeps the function alive if the listener causes this row to be reset and play_
        // or share_ to be replaced during the call.
        const Listener call = row->*listener;
        call(*row);
    });
}

void ClubReplayListItemNode::reset(const Json& params, Listener play, Listener share) {
    replay_ = Record::asObject(Record::field(params, "replay"));
    play_ = std::move(play);
    share_ = std::move(share);
    addHeads();
    setText(part("code"), codePrefix_ + ClubRecordFilter::plainText(Record::field(replay_, "code")));
    setText(part("game"), ClubManager::getInstance().getGameName(Record::text(replay_, "game")));
    // Here `totalRound` lies directly on the replay, with no `config` between: round 2 of 8 reads
    // "2/8 局".
    setText(part("round"), std::to_string(Record::integer(replay_, "round")) + "/" +
                               std::to_string(Record::integer(replay_, "totalRound")) + " 局");
    setText(part("time"), ClubRecordFilter::endTimeText(Record::field(replay_, "endTime")));
    setText(part("replayCode"), "回放码: " + ClubRecordFilter::plainText(Record::field(replay_, "replayId")));
}

void ClubReplayListItemNode::addHeads() {
    eng::Node* holder = part("headsContainer");
    if (!holder) return;
    // Cells already in the holder are refilled and surplus ones removed, so a replay with fewer
    // players leaves no stale heads. They stand at the fixed height HEAD_RAISE, whatever the
    // holder's own height.
    ClubRecordFilter::fillCells<ClubReplayListItemHeadNode>(
        *holder, Record::list(replay_, "players"), {FIRST_HEAD_X, HEAD_RAISE}, HEAD_SPACING, [](const Json& player) {
            return Json{{"player", player}};
        });
}
