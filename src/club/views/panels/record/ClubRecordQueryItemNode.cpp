/*
 * Shows one record in a table row that is built once and refilled for each record it is given. The
 * constructor localises and stretches the layout and ties the three buttons to listener fields;
 * `reset` replaces those fields, so a tap runs the listener that belongs to the record now held.
 * `reset` must store the record first, because the heads and the texts are read from that copy.
 */
#include "club/views/panels/record/ClubRecordQueryItemNode.h"

#include "club/ClubLocalize.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/record/ClubRecordFilter.h"
#include "club/views/panels/record/ClubRecordQueryItemHeadNode.h"
#include "engine/draw/Label.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

// A null node, or one that is not a label, is skipped: dynamic_cast of null gives null.
void setText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

}  // namespace

ClubRecordQueryItemNode::ClubRecordQueryItemNode(eng::TableView& table, eng::Size cellSize)
    : BaseNode("ClubRecordQueryItemNode", LAYOUT_PATH),
      table_(table.getRef()),
      codePrefix_(ClubLocalize::format("${roomAlias}号: ")) {
    setContentSize(cellSize);
    setAnchorPoint({0, 0});
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    if (!node) return;
    ClubLocalize::formatLabels(*node);
    // The row widens with the list on wide screens; the buttons keep to the right edge.
    ClubLayout::fitChildren(*node, eng::Size{cellSize.width, node->getContentSize().height});
    // The listener fields are still empty here. `connect` keeps a pointer to the member, not its
    // value, so wiring once is enough for all later resets.
    connect("btnReplay", &ClubRecordQueryItemNode::replay_);
    connect("btnShareImageRecord", &ClubRecordQueryItemNode::shareImage_);
    connect("btnShareTextRecord", &ClubRecordQueryItemNode::shareText_);
}

eng::Node* ClubRecordQueryItemNode::part(const char* route) const {
    return clubGetChildByRoute(layout(), std::string("node.") + route);
}

void ClubRecordQueryItemNode::connect(const char* name, Listener ClubRecordQueryItemNode::*listener) {
    // The tap handler holds a node reference instead of `this` and gives up when the row is gone
    // or has no listener.
    ClubRecordFilter::onRowButton(part(name), table_.get(), [self = getRef(), listener] {
        auto* row = static_cast<ClubRecordQueryItemNode*>(self.get());
        if (!row || !(row->*listener)) return;
        // Called through a copy: a listener that leads to `reset` of this row would otherwise
        // replace the function while it is running.
        const Listener call = row->*listener;
        call(*row);
    });
}

void ClubRecordQueryItemNode::reset(const Json& params, Listener replay, Listener shareImage, Listener shareText) {
    // The row's own copy, so listeners can still read `record()` on a tap long after `params` is
    // gone.
    record_ = Record::asObject(Record::field(params, "record"));
    replay_ = std::move(replay);
    shareImage_ = std::move(shareImage);
    shareText_ = std::move(shareText);
    addHeads();
    // The room number as it came: a number sent as text keeps its leading zeros.
    setText(part("code"), codePrefix_ + ClubRecordFilter::plainText(Record::field(record_, "code")));
    setText(part("game"), ClubManager::getInstance().getGameName(Record::text(record_, "game")));
    // Round 3 of a game with 8 reads "3/8 局". The total comes from the record's nested `config`,
    // not from the record itself.
    setText(part("round"), std::to_string(Record::integer(record_, "round")) + "/" +
                               std::to_string(Record::integer(Record::object(record_, "config"), "totalRound")) +
                               " 局");
    setText(part("time"), ClubRecordFilter::endTimeText(Record::field(record_, "endTime")));
}

void ClubRecordQueryItemNode::addHeads() {
    eng::Node* holder = part("headsContainer");
    if (!holder) return;
    // The cells read only the owner and the dismissal: a whole record with its rounds per cell
    // would cost more than the cell.
    const Json marks{{"owner", Record::field(record_, "owner")}, {"dismiss", Record::field(record_, "dismiss")}};
    // Heads stand at x = 130, 330, 530 and so on, centred vertically in the holder.
    ClubRecordFilter::fillCells<ClubRecordQueryItemHeadNode>(*holder, Record::list(record_, "players"),
                                                             {FIRST_HEAD_X, holder->getContentSize().height / 2},
                                                             HEAD_SPACING, [&marks](const Json& player) {
                                                                 // Capturing `marks` by reference is enough, as
                                                                 // fillCells calls this only before it returns.
                                                                 return Json{{"record", marks}, {"player", player}};
                                                             });
}
