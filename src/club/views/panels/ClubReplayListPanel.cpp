/*
 * Lists replays in a table and reloads them by day, game, room number and replay code. The filter
 * controls change condition_ through changed(), which also enables the search; the rows stay as
 * they are until a request is answered. Both kinds of request go through sendGetReplays, and its
 * flag travels to onReplays to decide between replacing and appending. The table reads replays_
 * directly, so each change of the rows has to end in reloadTable. Playing and sharing first fetch
 * the record the round belongs to.
 */
#include "club/views/panels/ClubReplayListPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/controller/ClubRecordController.h"
#include "club/message/ClubMessage.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubScrollViewDragLoadComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoGrid.h"
#include "club/views/panels/record/ClubRecordFilter.h"
#include "club/views/panels/replay/ClubReplayListItemNode.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

// The tag links the two table callbacks: one sets it on the row it creates, the other finds the
// row in a reused cell by it.
constexpr int kRowTag = 1;

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubReplayListPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// Gives null once the panel has gone, so a callback must test the result before using it.
ClubReplayListPanel* panelOf(const eng::NodeRef& ref) {
    return static_cast<ClubReplayListPanel*>(ref.get());
}

}  // namespace

ClubReplayListPanel::ClubReplayListPanel(const Json& params)
    : BasePanel("ClubReplayListPanel", options()),
      club_(Record::asObject(Record::field(params, "club"))),
      gameFlags_(Record::asList(Record::field(params, "gameFlags"))) {
    // Entries that are not objects are dropped here and in onReplays, so the rows can count on
    // objects.
    for (const Json& row : Record::list(params, "replays")) {
        if (row.is_object()) replays_.push_back(row);
    }
    const std::string game = Record::text(params, "defaultGame");
    // A game that is not among the club's flags falls back to the choice for all games, so the
    // filter bar has a valid entry to show.
    condition_.game = ClubRecordFilter::hasGame(gameFlags_, game) ? game : ClubRecordFilter::allGames(gameFlags_);
    const Json& defaultTime = Record::field(params, "defaultTime");
    const int64_t seconds =
        defaultTime.is_null() ? TimeUtils::getServerTime() : TimeUtils::fixToSecondTime(Record::asInt64(defaultTime));
    // Kept as the start of a day, whatever hour was passed in; without a time it is today by the
    // server's clock. changeTime compares day starts, so choosing the same day again counts as no
    // change.
    condition_.time = TimeUtils::getDayStartTimestamp(seconds);
}

void ClubReplayListPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& params) { return std::make_unique<ClubReplayListPanel>(params); });
}

eng::TableView* ClubReplayListPanel::table() const {
    return static_cast<eng::TableView*>(table_.get());
}

eng::Node* ClubReplayListPanel::part(const std::string& route) const {
    return clubGetChildByRoute(layout(), "bg." + route);
}

void ClubReplayListPanel::onLoad() {
    if (!layout()) return;
    ClubLocalize::formatLabels(*layout());
    connectControls();
    // The table has to exist before rows arrive, because reloadTable skips a missing one.
    buildTable();
    refreshFilterBar();
    // Opened without rows, the panel asks for the first page at once; otherwise it shows the given
    // rows without a request.
    if (replays_.empty()) {
        sendGetReplaysWithFirst();
    } else {
        reloadTable();
    }
}

void ClubReplayListPanel::buildTable() {
    eng::Node* container = part("container");
    if (!container) return;
    // The count callback reads replays_ at the time of the call, so the table follows the vector
    // without a copy of its own.
    eng::TableView& view = ClubMemberInfoGrid::makeTable(
        *container, CELL_WIDTH, CELL_HEIGHT, [this] { return replays_.size(); },
        [](eng::TableView& t) {
            auto cell = std::make_unique<eng::TableViewCell>();
            cell->setContentSize({CELL_WIDTH, CELL_HEIGHT});
            auto row = std::make_unique<ClubReplayListItemNode>(t);
            // The row is placed by its centre, at 630, 80 in a cell of 1260 by 160.
            row->setPosition(CELL_WIDTH / 2, CELL_HEIGHT / 2);
            row->setTag(kRowTag);
            cell->addChild(std::move(row));
            return cell;
        },
        [this](eng::TableViewCell& cell, std::size_t index) {
            auto* row = static_cast<ClubReplayListItemNode*>(cell.getChildByTag(kRowTag));
            // Guards against a cell without its row and an index past the end, which would read
            // outside the vector.
            if (!row || index >= replays_.size()) return;
            const eng::NodeRef self = getRef();
            // Cells are reused, so a fill hands the row its data and both actions anew. The
            // actions read the replay from the row at the time of the tap and do not keep an
            // index, which a new search could make stale.
            row->reset(
                Json{{"club", club_}, {"replay", replays_[index]}},
                [self](ClubReplayListItemNode& r) {
                    if (ClubReplayListPanel* panel = panelOf(self)) panel->playReplay(r.replay());
                },
                [self](ClubReplayListItemNode& r) {
                    if (ClubReplayListPanel* panel = panelOf(self)) panel->shareReplay(r.replay());
                });
        });
    // A reference, not ownership: the view belongs to the container. It stays empty if the
    // container is missing, and table() then returns null.
    table_ = view.getRef();
    ClubScrollViewDragLoadComponent::run(view, ClubScrollViewDragLoadComponent::LOAD_DIRECTION::BOTTOM,
                                         [this](auto) { sendGetReplaysWithBackward(); });
}

void ClubReplayListPanel::connectControls() {
    if (eng::Node* back = part("btnBack")) NodeEx::addNodeClick(*back, [this] { destroy(); });
    if (eng::Node* b = part("bar.btnTime")) {
        NodeEx::addNodeClick(*b, [this, b] {
            // The calendar answers later, perhaps after the panel has closed, hence the reference
            // in the inner callback. The games list below works the same way.
            ClubRecordFilter::openCalendar(*b, condition_.time, [self = getRef()](int64_t day) {
                if (ClubReplayListPanel* panel = panelOf(self)) panel->changeTime(day);
            });
        });
    }
    if (eng::Node* b = part("bar.btnGameFlag")) {
        NodeEx::addNodeClick(*b, [this, b] {
            ClubRecordFilter::openGames(*b, gameFlags_, condition_.game, [self = getRef()](const std::string& game) {
                if (ClubReplayListPanel* panel = panelOf(self)) panel->changeGame(game);
            });
        });
    }
    // Leaving an edit box with its text unchanged ends in the early return of changeCode or
    // changeReplayCode, so it does not enable the search.
    ClubRecordFilter::onEditEnded(part("bar.editBoxCode"), [this](const std::string& t) { changeCode(t); });
    ClubRecordFilter::onEditEnded(part("bar.editBoxReplayCode"), [this](const std::string& t) { changeReplayCode(t); });
    if (eng::Node* b = part("bar.btnSearch")) NodeEx::addNodeClick(*b, [this] { sendGetReplaysWithFirst(); });
}

// The one place that replaces the condition and sets modified_, which is not reset afterwards:
// going back to the first values leaves the search enabled. No request goes out from here.
void ClubReplayListPanel::changed(Condition next) {
    condition_ = std::move(next);
    modified_ = true;
    refreshFilterBar();
}

void ClubReplayListPanel::changeCode(const std::string& code) {
    if (code == condition_.code) return;
    Condition next = condition_;
    next.code = code;
    changed(std::move(next));
}

void ClubReplayListPanel::changeReplayCode(const std::string& replayCode) {
    if (replayCode == condition_.replayCode) return;
    Condition next = condition_;
    next.replayCode = replayCode;
    changed(std::move(next));
}

void ClubReplayListPanel::changeTime(int64_t dayStart) {
    if (dayStart == condition_.time) return;
    Condition next = condition_;
    next.time = dayStart;
    changed(std::move(next));
}

void ClubReplayListPanel::changeGame(const std::string& game) {
    if (game == condition_.game) return;
    Condition next = condition_;
    next.game = game;
    changed(std::move(next));
}

void ClubReplayListPanel::refreshFilterBar() {
    ClubRecordFilter::showDay(part("bar.btnTime.time"), condition_.time);
    ClubRecordFilter::showGame(part("bar.btnGameFlag.game"), part("bar.btnGameFlag.placehold"), condition_.game,
                               gameFlags_);
    ClubRecordFilter::showSearch(part("bar.btnSearch"), modified_);
}

// Builds one page's request from the current condition. With 25 rows held, the next page starts at
// skip 25, while a first page starts at 0 whatever is held.
Json ClubReplayListPanel::requestBody(bool first) const {
    Json body{{"appId", ClubMessage::CLUB_APP_ID},
              {"clubId", Record::field(club_, "clubId")},
              {"skip", first ? 0 : replays_.size()},
              {"count", clubConsts::QUERY_NUM},
              {"games", ClubRecordFilter::queryGameList(condition_.game)}};
    ClubRecordFilter::putDayWindow(body, condition_.time);
    // An empty room number or replay code is left out of the body, so it does not go to the server
    // as a condition.
    if (!condition_.code.empty()) body["code"] = condition_.code;
    if (!condition_.replayCode.empty()) body["replayId"] = condition_.replayCode;
    return body;
}

void ClubReplayListPanel::sendGetReplays(bool first) {
    clubShowLoading();
    clubSendWithCallback(GrpcDefines::club_getReplays, requestBody(first), [self = getRef(), first](const Json& reply) {
        // The loading sign comes off before the panel is checked; the other way round, closing the
        // panel during a request would leave it on the screen.
        clubHideLoading();
        if (ClubReplayListPanel* panel = panelOf(self)) panel->onReplays(first, reply);
    });
}

void ClubReplayListPanel::sendGetReplaysWithFirst() {
    sendGetReplays(true);
}

void ClubReplayListPanel::sendGetReplaysWithBackward() {
    // The rows handed over at opening are the whole record: there is no next page of them.
    if (modified_) sendGetReplays(false);
}

void ClubReplayListPanel::onReplays(bool first, const Json& reply) {
    const Json* rows = Record::find(reply, "replays");
    // A reply without rows (a failed one) adds nothing and replaces nothing.
    if (!rows || !rows->is_array()) {
        reloadTable();
        return;
    }
    // Cleared only after the reply has proved to hold a list, so a failed search keeps the old
    // rows. With 3 rows held and 2 in the reply, a first page leaves 2 and a next page makes 5; an
    // empty first page leaves none.
    if (first) replays_.clear();
    for (const Json& row : *rows) {
        if (row.is_object()) replays_.push_back(row);
    }
    reloadTable();
}

void ClubReplayListPanel::reloadTable() {
    if (eng::TableView* view = table()) ClubTableViewReloadComponent::superReload(*view);
    // The notice follows the rows on each reload, so it goes away as soon as a reply brings some.
    if (eng::Node* empty = part("container.empty")) empty->setVisible(replays_.empty());
}

// Calls then only with a record that is an object; on a failed fetch it does nothing. The closure
// does not refer to the panel, so closing it does not stop a play or share already begun.
void ClubReplayListPanel::withRecord(const Json& replay, std::function<void(const Json&)> then) const {
    ClubRecordController::getInstance().getRecord(
        Json{{"clubId", Record::field(club_, "clubId")}, {"recordId", Record::field(replay, "recordId")}},
        [then = std::move(then)](const Json& record) {
            if (record.is_object()) then(record);
        });
}

void ClubReplayListPanel::playReplay(const Json& replay) const {
    // Copied because replay is a reference that may be gone or changed when the record arrives.
    // shareReplay captures the whole replay by value for the same reason.
    const Json replayId = Record::field(replay, "replayId");
    withRecord(replay,
               [replayId](const Json& record) { ClubRecordController::getInstance().startReplay(replayId, record); });
}

void ClubReplayListPanel::shareReplay(const Json& replay) const {
    withRecord(replay,
               [replay](const Json& record) { ClubRecordController::getInstance().shareReplay(replay, record); });
}
