/*
 * Keeps a filter condition and the records fetched for it, shows them in a table and requests
 * more. The first load builds the table, wires the controls and sends a search; from then on a
 * filter change only edits the condition and enables the search button, and a tap on that button
 * empties the rows and sends again. A drag at the bottom asks for the next page, with the number
 * of rows held as the offset. Replies and picker results reach the page through a node reference
 * and are dropped once it is gone.
 */
#include "club/views/panels/record/ClubRecordQueryNode.h"

#include <algorithm>
#include <cctype>

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/controller/ClubRecordController.h"
#include "club/message/ClubMessage.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubScrollViewDragLoadComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoGrid.h"
#include "club/views/panels/record/ClubRecordFilter.h"
#include "club/views/panels/record/ClubRecordQueryItemNode.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/message/GrpcDefines.h"
#include "core/util/StringUtil.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

// A cell's row is added under this tag and found by it when the cell is refilled; if the two
// differed, the cell would stay unfilled.
constexpr int kRowTag = 1;

// The cast is unchecked, so pass only references taken from a ClubRecordQueryNode. A reference to
// a page that is gone gives null, which callers must test.
ClubRecordQueryNode* pageOf(const eng::NodeRef& ref) {
    return static_cast<ClubRecordQueryNode*>(ref.get());
}

// Empty text fails, as all_of alone would accept it. "012" passes; "+12", "1e3" and "0x1" do not.
bool isAsciiDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ClubRecordQueryNode::ClubRecordQueryNode(const Json& params)
    : BaseNode("ClubRecordQueryNode", LAYOUT_PATH),
      club_(Record::asObject(Record::field(params, "club"))),
      playWay_(Record::field(params, "playWay")),
      gameFlags_(Record::asList(Record::field(params, "gameFlags"))) {
    setAnchorPoint({0, 0});
    condition_.time = ClubRecordFilter::todayStart();
    // Reads gameFlags_, already filled by the initialiser list. Flags with the keys phz and pdk
    // give "phz|pdk", so the first search covers every game.
    condition_.game = getAllGameNamesString();
    const Json& userCode = Record::field(params, "userCode");
    // An absent user code leaves the id null, and requestBody then sends no `ids`. Presetting it
    // here does not count as a change: modified_ stays false.
    if (!userCode.is_null()) condition_.id = userCode;
    if (playWay_.is_object()) condition_.playWayId = Record::field(playWay_, "playWayId");
}

Json ClubRecordQueryNode::clubId() const {
    return Record::field(club_, "clubId");
}

// Null until buildTable has stored the view, so callers check it.
eng::TableView* ClubRecordQueryNode::table() const {
    return static_cast<eng::TableView*>(table_.get());
}

eng::Node* ClubRecordQueryNode::part(const std::string& route) const {
    return clubGetChildByRoute(layout(), "node." + route);
}

void ClubRecordQueryNode::onLoad() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    // Built once: a page hidden by another tab and shown again keeps its rows.
    if (!node || table()) return;
    ClubLocalize::formatLabels(*node);
    ClubLayout::fitChildren(*node, getContentSize());
    // Sets table_, which the check above takes as the sign that the page is already built. It also
    // comes before the search below, so that the rows have a table to appear in.
    buildTable();
    connectControls();
    setHeadlineWithCondition();
    sendGetRecrodsWithFirst();
}

void ClubRecordQueryNode::buildTable() {
    eng::Node* container = part("container");
    if (!container) return;
    const float width = container->getContentSize().width;
    const eng::Size cell{width, ClubRecordQueryItemNode::HEIGHT};
    // The count is read from records_ at each call, so every change to records_ has to be followed
    // by reloadTable.
    eng::TableView& view = ClubMemberInfoGrid::makeTable(
        *container, width, cell.height, [this] { return records_.size(); },
        [cell](eng::TableView& t) {
            auto made = std::make_unique<eng::TableViewCell>();
            made->setContentSize(cell);
            auto row = std::make_unique<ClubRecordQueryItemNode>(t, cell);
            row->setTag(kRowTag);
            made->addChild(std::move(row));
            return made;
        },
        [this](eng::TableViewCell& c, std::size_t index) {
            auto* row = static_cast<ClubRecordQueryItemNode*>(c.getChildByTag(kRowTag));
            // The index is checked against the rows held now, since records_ can shrink to nothing
            // when a new search starts.
            if (!row || index >= records_.size()) return;
            const eng::NodeRef self = getRef();
            // The listeners take the record from the tapped row instead of capturing the index,
            // which could mean another record, or none, after a new search.
            row->reset(
                Json{{"club", club_}, {"playWay", playWay_}, {"record", records_[index]}},
                [self](ClubRecordQueryItemNode& r) {
                    if (ClubRecordQueryNode* page = pageOf(self)) page->showRecordReplays(r.record());
                },
                [](ClubRecordQueryItemNode& r) { ClubRecordController::getInstance().shareImageRecord(r.record()); },
                [](ClubRecordQueryItemNode& r) { ClubRecordController::getInstance().shareTextRecord(r.record()); });
        });
    table_ = view.getRef();
    ClubScrollViewDragLoadComponent::run(view, ClubScrollViewDragLoadComponent::LOAD_DIRECTION::BOTTOM,
                                         [this](auto) { sendGetRecordsWithBackward(); });
}

void ClubRecordQueryNode::connectControls() {
    if (eng::Node* b = part("headline.top.btnTime")) {
        NodeEx::addNodeClick(*b, [this, b] {
            // The chosen day can arrive after the tap has returned, so it goes through a node
            // reference and not through `this`.
            ClubRecordFilter::openCalendar(*b, condition_.time, [self = getRef()](int64_t day) {
                if (ClubRecordQueryNode* page = pageOf(self)) page->changeTime(day);
            });
        });
    }
    if (eng::Node* b = part("headline.top.btnGameFlag")) {
        NodeEx::addNodeClick(*b, [this, b] {
            ClubRecordFilter::openGames(*b, gameFlags_, condition_.game, [self = getRef()](const std::string& game) {
                if (ClubRecordQueryNode* page = pageOf(self)) page->changeGameFlags(game);
            });
        });
    }
    ClubRecordFilter::onEditEnded(part("headline.top.editBoxCode"), [this](const std::string& t) { changeCode(t); });
    ClubRecordFilter::onEditEnded(part("headline.top.editBoxNameAndId"),
                                  [this](const std::string& t) { changeNameAndId(t); });
    if (eng::Node* b = part("headline.top.btnSearch")) NodeEx::addNodeClick(*b, [this] { sendGetRecrodsWithFirst(); });
    if (eng::Node* b = part("headline.top.btnPlay")) NodeEx::addNodeClick(*b, [this] { playPlaybackCode(); });
}

void ClubRecordQueryNode::changed() {
    // Set before the refresh, which reads it to choose the search button's look.
    modified_ = true;
    setHeadlineWithCondition();
}

void ClubRecordQueryNode::changeTime(int64_t dayStart) {
    // Picking the day already set is no change and leaves the search button as it is. The other
    // filters follow the same rule.
    if (dayStart == condition_.time) return;
    condition_.time = dayStart;
    changed();
}

void ClubRecordQueryNode::changeGameFlags(const std::string& game) {
    if (game == condition_.game) return;
    condition_.game = game;
    changed();
}

void ClubRecordQueryNode::changeCode(const std::string& code) {
    if (code == condition_.code) return;
    condition_.code = code;
    changed();
}

void ClubRecordQueryNode::changeNameAndId(const std::string& text) {
    // The text always becomes the nickname, and the id as well when toCode yields a number, so
    // such text goes out as both `nicknames` and `ids`. Any other text sets the id to null, which
    // also drops a user code the page was opened with.
    const std::optional<int64_t> code = StringUtil::toCode(text);
    const Json id = code ? Json(*code) : Json();
    // Both have to match: a page opened with a user code holds an id but an empty nickname, so
    // entering that same code still counts as a change.
    if (text == condition_.nickname && id == condition_.id) return;
    condition_.nickname = text;
    condition_.id = id;
    changed();
}

void ClubRecordQueryNode::setHeadlineWithCondition() {
    ClubRecordFilter::showDay(part("headline.top.btnTime.time"), condition_.time);
    ClubRecordFilter::showGame(part("headline.top.btnGameFlag.game"), part("headline.top.btnGameFlag.placehold"),
                               condition_.game, gameFlags_);
    if (modified_) {
        enableSearchButton();
    } else {
        disableSearchButton();
    }
    // With a null id the box is left alone, so a typed nickname is not wiped by the refresh.
    if (!condition_.id.is_null()) {
        if (auto* box = dynamic_cast<eng::EditBox*>(part("headline.top.editBoxNameAndId")))
            box->setText(Record::asText(condition_.id));
    }
}

void ClubRecordQueryNode::disableSearchButton() {
    ClubRecordFilter::showSearch(part("headline.top.btnSearch"), false);
}

void ClubRecordQueryNode::enableSearchButton() {
    ClubRecordFilter::showSearch(part("headline.top.btnSearch"), true);
}

std::vector<std::string> ClubRecordQueryNode::getQueryGames() const {
    return ClubRecordFilter::queryGames(condition_.game);
}

std::string ClubRecordQueryNode::getAllGameNamesString() const {
    return ClubRecordFilter::allGames(gameFlags_);
}

Json ClubRecordQueryNode::requestBody() const {
    // `skip` makes this depend on the rows held: none asks from the start, 20 held asks from the
    // 21st record.
    Json body{{"appId", ClubMessage::CLUB_APP_ID},
              {"clubId", clubId()},
              {"games", ClubRecordFilter::queryGameList(condition_.game)},
              {"skip", records_.size()},
              {"count", clubConsts::QUERY_NUM}};
    ClubRecordFilter::putDayWindow(body, condition_.time);
    // Filters that are not set are left out of the body instead of being sent empty. The id and
    // the nickname are each wrapped as a list of one.
    if (!condition_.id.is_null()) body["ids"] = Json::array({condition_.id});
    if (!condition_.nickname.empty()) body["nicknames"] = Json::array({condition_.nickname});
    if (!condition_.playWayId.is_null()) body["playWayId"] = condition_.playWayId;
    if (!condition_.code.empty()) body["code"] = condition_.code;
    return body;
}

void ClubRecordQueryNode::sendGetRecords(bool first) {
    if (first) {
        // Has to happen before requestBody runs, which takes `skip` from the size: with 40 rows
        // still held, a new search would miss the first 40 matches.
        records_.clear();
        // At once, so that the table never asks for a row that is no longer held.
        reloadTable();
    }
    clubShowLoading();
    clubSendWithCallback(GrpcDefines::club_getRecords, requestBody(), [self = getRef()](const Json& reply) {
        // Hidden before the page is looked up, so the loading display also goes away when the page
        // has gone.
        clubHideLoading();
        if (ClubRecordQueryNode* page = pageOf(self)) page->onRecords(reply);
    });
}

void ClubRecordQueryNode::sendGetRecrodsWithFirst() {
    sendGetRecords(true);
}

void ClubRecordQueryNode::sendGetRecordsWithBackward() {
    sendGetRecords(false);
}

void ClubRecordQueryNode::onRecords(const Json& reply) {
    appendRecords(Record::field(reply, "records"));
}

void ClubRecordQueryNode::appendRecords(const Json& records) {
    for (const Json& record : Record::asList(records)) {
        // Entries that are not objects are dropped, so the rows and the listeners can count on an
        // object.
        if (record.is_object()) records_.push_back(record);
    }
    reloadTable();
}

void ClubRecordQueryNode::reloadTable() {
    if (eng::TableView* view = table()) ClubTableViewReloadComponent::superReload(*view);
    // Depends on records_ alone, so the empty notice also shows while a first search is waiting
    // for its reply.
    if (eng::Node* empty = part("container.empty")) empty->setVisible(records_.empty());
}

void ClubRecordQueryNode::playPlaybackCode() {
    const std::string code = ClubRecordFilter::editText(part("headline.top.editBoxPlaybackCode"));
    // Digits only, passed on as typed: a sign, an exponent or a hex form would name another
    // replay, and a long code would lose digits as a number.
    if (!isAsciiDigits(code)) {
        DisplayUtils::showToast(BAD_PLAYBACK_CODE);
        return;
    }
    ClubRecordController::getInstance().startReplay(Json(code));
}

void ClubRecordQueryNode::showRecordReplays(const Json& record) const {
    // The club is looked up by id at the time of the tap instead of using the copy in club_; if
    // the manager no longer finds it, nothing opens.
    if (const auto club = ClubManager::getInstance().findClub(clubId()))
        ClubRecordController::getInstance().showReplayList(*club, record);
}
