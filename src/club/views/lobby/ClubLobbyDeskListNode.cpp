/*
 * Shows a floor's desks in a horizontal table. copyDesks notes the desk codes, which fix the
 * number of columns and the desk of each slot; when a column is drawn, cellAt looks each code up
 * in the club's current data. Page and list events reach the list in lastEntered through one
 * shared pair of listeners and end in reload, which copies the codes again and redraws. The codes
 * must be copied before the table reloads, since the table asks for its cell count from them.
 */
#include "club/views/lobby/ClubLobbyDeskListNode.h"

#include <algorithm>

#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubPlayWay.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubScrollViewDragLoadComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "core/event/EventUtils.h"
#include "core/util/ScreenMetrics.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

// Where a column's two desks stand, as parts of the column's height.
constexpr float kUpperDesk = 0.72f;
// In a column 550 high the desks' centres stand at 396 and 126.5.
constexpr float kLowerDesk = 0.23f;

// The list the shared events act on: the one that entered the screen last.
eng::NodeRef& lastEntered() {
    // Holds a checked reference and no ownership: it gives null once the list is deleted.
    static eng::NodeRef node;
    return node;
}

// Gives an empty object when the event carries no usable data, so the handlers can read fields
// without testing for it.
Json dataOf(const Json& event) {
    const Json& data = Record::field(event, "data");
    return data.is_object() ? data : Json::object();
}

std::shared_ptr<Club> liveClub(int64_t clubId) {
    return ClubManager::getInstance().findClub(clubId);
}

}  // namespace

// A club record without a readable id leaves -1 here, and a floor that isn't an object becomes an
// empty one, so later field lookups always have an object to work on.
ClubLobbyDeskListNode::ClubLobbyDeskListNode(Props props)
    : BaseNode("ClubLobbyDeskListNode"),
      clubId_(Record::toInt64(Record::field(props.club, "clubId")).value_or(-1)),
      playWay_(props.playWay.is_object() ? std::move(props.playWay) : Json::object()),
      ruleListener_(std::move(props.ruleListener)),
      deskListener_(std::move(props.deskListener)) {
    setAnchorPoint({0, 0});
    // The table takes what is left of the screen but never less than one column. With a display
    // width of 1280, an offset of 300 and a layout offset of 30 it is 950 wide: two whole columns
    // and part of a third.
    const float width = std::max(CELL_WIDTH, display().width - props.offset - CLUB_LAYOUT_OFFSET_X());
    setContentSize({width, CELL_HEIGHT});
    auto table = std::make_unique<eng::TableView>();
    table->setDirection(eng::ScrollView::Direction::HORIZONTAL);
    table->setContentSize({width, CELL_HEIGHT});
    table->setClippingEnabled(true);
    table->setScrollBarEnabled(false);
    eng::TableViewDataSource source;
    source.numberOfCells = [this](eng::TableView&) { return cellCount(); };
    source.cellSizeForIndex = [](eng::TableView&, std::size_t) { return eng::Size{CELL_WIDTH, CELL_HEIGHT}; };
    source.cellAtIndex = [this](eng::TableView& view, std::size_t idx) { return cellAt(view, idx); };
    table->setDataSource(std::move(source));
    eng::TableView& view = addChild(std::move(table), 0, "tableView");
    table_ = view.getRef();
    ClubTableViewReloadComponent::run(view);
    // The drag listener lives as long as the table view, so it reaches the list through a checked
    // reference instead of `this`.
    const eng::NodeRef self = getRef();
    ClubScrollViewDragLoadComponent::run(view, ClubScrollViewDragLoadComponent::LOAD_DIRECTION::RIGHT, [self](auto) {
        auto* list = static_cast<ClubLobbyDeskListNode*>(self.get());
        if (!list) return;
        // The ids are read when the pull happens, so the request follows a floor that
        // onGetDeskInfos has put in since.
        ClubManagerClubController::getInstance().sendGetDeskInfosWithLastest(
            Json{{"clubId", list->clubId_}, {"playWayId", Record::field(list->playWay_, "playWayId")}});
    });
    copyDesks();
    view.reloadData();
}

std::string ClubLobbyDeskListNode::playWayId() const {
    return Record::id(playWay_, "playWayId");
}

// The cast relies on table_ being set in one place, the constructor, from a TableView.
eng::TableView* ClubLobbyDeskListNode::tableView() const {
    return static_cast<eng::TableView*>(table_.get());
}

ClubLobbyDeskListNode* ClubLobbyDeskListNode::current() {
    return static_cast<ClubLobbyDeskListNode*>(lastEntered().get());
}

// Position 5 is column 2, slot "desk1". Null when that column isn't shown or its slot is empty.
ClubLobbyDeskNode* ClubLobbyDeskListNode::deskAt(std::size_t index) const {
    eng::TableView* table = tableView();
    eng::TableViewCell* cell = table ? table->cellAtIndex(index / DESKS_PER_CELL) : nullptr;
    if (!cell) return nullptr;
    return dynamic_cast<ClubLobbyDeskNode*>(cell->getChildByName("desk" + std::to_string(index % DESKS_PER_CELL)));
}

std::size_t ClubLobbyDeskListNode::cellCount() const {
    // An empty floor still shows one empty column.
    return std::max<std::size_t>(1, (codes_.size() + DESKS_PER_CELL - 1) / DESKS_PER_CELL);
}

// The floor record's own list also serves when the live club has none for this floor. The result
// refers to held data and is no copy, so use it before that data can change.
const Json& ClubLobbyDeskListNode::heldDesks() const {
    const auto club = liveClub(clubId_);
    const Json* desks = club ? club->findDeskInfos(Record::field(playWay_, "playWayId")) : nullptr;
    return desks ? *desks : Record::list(playWay_, "deskInfos");
}

// The position only picks a code; the record is then found by that code, wherever it now stands in
// the club's list. An index past the end is normal: with an odd count the last column's lower slot
// asks for it.
const Json* ClubLobbyDeskListNode::deskInfoAt(std::size_t index) const {
    if (index >= codes_.size()) return nullptr;
    for (const Json& desk : heldDesks()) {
        if (desk.is_object() && Record::id(desk, "code") == codes_[index]) return &desk;
    }
    return nullptr;
}

// Never null: without a live record the floor given to this list is used.
const Json* ClubLobbyDeskListNode::floorRules() const {
    const auto club = liveClub(clubId_);
    const Json* floor = club ? club->findPlayWayWithPlayWayId(Record::field(playWay_, "playWayId")) : nullptr;
    return floor ? floor : &playWay_;
}

void ClubLobbyDeskListNode::copyDesks() {
    codes_.clear();
    // An entry that isn't an object still takes a position, with an empty code, so the codes line
    // up with the list.
    for (const Json& desk : heldDesks()) codes_.push_back(desk.is_object() ? Record::id(desk, "code") : "");
}

void ClubLobbyDeskListNode::reload() {
    copyDesks();
    if (eng::TableView* table = tableView()) ClubTableViewReloadComponent::superReload(*table);
}

// A dequeued cell may still hold the desks of another column, so each slot is settled anew: its
// view is refilled, removed, or created if there was none.
std::unique_ptr<eng::TableViewCell> ClubLobbyDeskListNode::cellAt(eng::TableView& table, std::size_t idx) {
    std::unique_ptr<eng::TableViewCell> cell = table.dequeueCell();
    if (!cell) cell = std::make_unique<eng::TableViewCell>();
    cell->setContentSize({CELL_WIDTH, CELL_HEIGHT});
    const Json* rules = floorRules();
    for (int slot = 0; slot < DESKS_PER_CELL; ++slot) {
        const std::string name = "desk" + std::to_string(slot);
        auto* held = dynamic_cast<ClubLobbyDeskNode*>(cell->getChildByName(name));
        // Column 2, slot 1 asks for position 5, the reverse of the split in deskAt.
        const Json* desk = deskInfoAt(idx * DESKS_PER_CELL + static_cast<std::size_t>(slot));
        if (!desk) {
            if (held) {
                // Unnamed at once, since a removal may wait for the frame's end.
                held->setName("");
                held->removeFromParent();
            }
            continue;
        }
        // Null when the floor has no rule set of that id. The desk view copies what it is given,
        // so the pointer needs to last only for this call.
        const Json* rule = ClubPlayWay::findCustomConfig(*rules, Record::field(*desk, "configId"));
        // A column scrolled out and taken up again shows its new desks in the views it has.
        if (held) {
            held->reuse(*desk, rule, ruleListener_, deskListener_);
            continue;
        }
        auto view = std::make_unique<ClubLobbyDeskNode>(*desk, rule, &table, ruleListener_, deskListener_);
        view->setPosition(CELL_WIDTH / 2, CELL_HEIGHT * (slot == 0 ? kUpperDesk : kLowerDesk));
        cell->addChild(std::move(view), 0, name);
    }
    return cell;
}

// Both the club and the floor must match; an event whose club can't be resolved counts as another
// floor's.
bool ClubLobbyDeskListNode::isShownFloor(const Json& data) const {
    const auto club = ClubLiveRefs::getInstance().club(Record::field(data, "club"));
    return club && club->clubId() == clubId_ && Record::id(Record::field(data, "playWay"), "playWayId") == playWayId();
}

// A page isn't checked against the floor shown: the list moves to the club and floor the event
// names. If either is missing it keeps its own, but still reloads.
void ClubLobbyDeskListNode::onGetDeskInfos(const Json& data) {
    const auto club = ClubLiveRefs::getInstance().club(Record::field(data, "club"));
    const Json& floor = Record::field(data, "playWay");
    if (club && floor.is_object()) {
        clubId_ = club->clubId();
        playWay_ = floor;
    }
    reload();
}

void ClubLobbyDeskListNode::onChangeDeskInfoList(const Json& data) {
    if (!clubIsVisible(this) || !isShownFloor(data)) return;
    // A change that comes during a drag is dropped, not kept for later; the next reload picks it
    // up from the club's data.
    if (eng::TableView* table = tableView(); table && table->isDragging()) return;
    const auto club = liveClub(clubId_);
    // Without a live list there is no length to judge by, and the reload goes ahead.
    const Json* desks = club ? club->findDeskInfos(Record::field(playWay_, "playWayId")) : nullptr;
    // Long floors follow desk by desk until the next page arrives.
    if (desks && desks->size() >= static_cast<std::size_t>(clubConsts::QUERY_NUM)) return;
    reload();
}

void ClubLobbyDeskListNode::registerShared() {
    // Each list that enters the screen comes through here, so this test keeps the pair from being
    // registered twice. The handlers capture nothing and ask for the current list at each event.
    if (EventUtils::hasListener(SHARED_TAG, clubEventConfig::GET_DESK_INFOS)) return;
    EventUtils::registeEventListener(SHARED_TAG, clubEventConfig::GET_DESK_INFOS, [](Json& event) {
        if (ClubLobbyDeskListNode* list = current()) list->onGetDeskInfos(dataOf(event));
    });
    EventUtils::registeEventListener(SHARED_TAG, clubEventConfig::CHANGE_DESK_INFO_LIST, [](Json& event) {
        if (ClubLobbyDeskListNode* list = current()) list->onChangeDeskInfoList(dataOf(event));
    });
}

void ClubLobbyDeskListNode::onLoad() {
    lastEntered() = getRef();
    registerShared();
}

// The test matters when a newer list has entered before this one leaves: the newer one must stay
// the current list.
void ClubLobbyDeskListNode::onDestroy() {
    // A list leaving the screen takes no more pages, even before it is deleted.
    if (current() == this) lastEntered() = eng::NodeRef();
}
