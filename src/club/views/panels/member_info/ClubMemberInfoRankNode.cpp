/*
 * Turns button presses and table requests into ranking queries and draws the replies. condition_
 * holds the range, sort key, direction and search; the handlers change it and then call
 * getMemberRanks, which repaints the buttons, asks paging_ what to request and sends the query.
 * The reply passes through onMemberRanks into paging_, whose rows the table reads. Changing the
 * condition also drops the paging token, so the next request does not carry on the old query.
 * onLoad builds the table before the first request, because redraw works on it.
 */
#include "club/views/panels/member_info/ClubMemberInfoRankNode.h"

#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/config/ClubResConfig.h"
#include "club/message/ClubMessage.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/member_info/ClubMemberInfoRankItem.h"
#include "club/views/panels/member_info/ClubRankTable.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/message/GrpcDefines.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

constexpr const char* kRangeOff = "club/common/A/41.png";
constexpr const char* kRangeOn = "club/common/A/40.png";
constexpr const char* kSortOff = "club/common/A/39-1.png";
constexpr const char* kSortOn = "club/common/A/39.png";

struct SortButton {
    const char* name;
    const char* key;
};
constexpr SortButton kSortButtons[] = {{"btnNameSort", clubConsts::MB_RANK_SORT_FIELD::NICK_NAME},
                                       {"btnBigWinner", clubConsts::MB_RANK_SORT_FIELD::BIGWINNER},
                                       {"btnRound", clubConsts::MB_RANK_SORT_FIELD::GAMECOUNT},
                                       {"btnScore", clubConsts::MB_RANK_SORT_FIELD::SCORE}};

// The cast is unchecked, so pass only a ref taken from this page. The result can be null, and the
// reply handler tests for it.
ClubMemberInfoRankNode* pageOf(const eng::NodeRef& ref) {
    return static_cast<ClubMemberInfoRankNode*>(ref.get());
}

// A null node, or one that is not a button, is skipped, so callers can pass the result of a child
// lookup unchecked.
void setButtonImage(eng::Node* node, const char* picture) {
    auto* button = dynamic_cast<eng::Button*>(node);
    eng::Director* director = eng::Director::getInstance();
    if (button && director) button->loadTextureNormal(*director, picture);
}

}  // namespace

ClubMemberInfoRankNode::ClubMemberInfoRankNode(const Json& club)
    : BaseNode("ClubMemberInfoRankNode", LAYOUT_PATH), club_(club.is_object() ? club : Json::object()) {
    setAnchorPoint({0, 0});
    initCondition();
}

// With `now` at 10:00 on 1 March, YESTERDAY steps to day 0 of March, the last day of February, and
// ends at 00:00 on 1 March. DAYS_3 and DAYS_7 count today, hence the offsets -2 and -6, and end at
// `now` instead of a midnight. An unknown choice gets today's range.
std::pair<int64_t, int64_t> ClubMemberInfoRankNode::timeRange(int choice, int64_t now) {
    const DateTable d = TimeUtils::getServerTimeObj(now);
    // Days are stepped on the calendar, so month and year ends roll over.
    auto dayStart = [&d](int offset) { return TimeUtils::getDayStartUnixTime(d.year, d.month, d.day + offset); };
    switch (choice) {
        case YESTERDAY:
            return {dayStart(-1), dayStart(0)};
        case TDBYESTERDAY:
            return {dayStart(-2), dayStart(-1)};
        case DAYS_3:
            return {dayStart(-2), now};
        case DAYS_7:
            return {dayStart(-6), now};
        default:
            return {dayStart(0), dayStart(1)};
    }
}

eng::TableView* ClubMemberInfoRankNode::table() const {
    return static_cast<eng::TableView*>(table_.get());
}

// Looked up at each call, so a change in the live club is seen. A club that is not found counts as
// having no privilege.
bool ClubMemberInfoRankNode::hasPartnerPrivilege() const {
    const auto club = ClubManager::getInstance().findClub(Record::field(club_, "clubId"));
    return club && club->hasPartnerPrivilege();
}

// An existing table means the page is already loaded; going on would connect the buttons and the
// listener a second time.
void ClubMemberInfoRankNode::onLoad() {
    if (table() || !ClubRankTable::fitPage(*this, layout())) return;
    connectButtons();
    buildTable();
    getMemberRanks();
    if (!hasPartnerPrivilege()) hideGroupColumn();
    EventUtils::registeEventListener(this, clubEventConfig::REFRESH_IN_MEMBER_INFO, [this](Json&) {
        paging_.dropToken();
        getMemberRanks();
    });
}

// The refresh listener captures a bare `this`, so it must be gone before the page is.
void ClubMemberInfoRankNode::onDestroy() {
    EventUtils::removeAllListeners(this);
}

void ClubMemberInfoRankNode::connectButtons() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    // The button's index gives its choice: index 3, btn3Days, becomes TODAY + 3 = 4, which is
    // DAYS_3. RANGE_BUTTONS and the choice constants must therefore keep the same order.
    for (int i = 0; i < static_cast<int>(std::size(RANGE_BUTTONS)); ++i) {
        if (eng::Node* b = node->getChildByName(RANGE_BUTTONS[i]))
            NodeEx::addNodeClick(*b, [this, choice = TODAY + i] { chooseRange(choice); });
    }
    for (const SortButton& s : kSortButtons) {
        if (eng::Node* b = clubGetChildByRoute(node, std::string("header.") + s.name))
            NodeEx::addNodeClick(*b, [this, key = std::string(s.key)] {
                changeSortField(key);
                getMemberRanks();
            });
    }
    if (eng::Node* b = node->getChildByName("btnSearch")) NodeEx::addNodeClick(*b, [this] { search(); });
}

void ClubMemberInfoRankNode::buildTable() {
    eng::TableView* view = ClubRankTable::makeTable(
        layout(), [this]() -> const Json& { return paging_.rows(); },
        [this](eng::TableView&, float width) {
            auto item = std::make_unique<ClubMemberInfoRankItem>(width);
            // Rows are made apart from the header, so each new one has to drop its group column to
            // stay in line with hideGroupColumn.
            if (!hasPartnerPrivilege()) item->hideGroupColumn();
            return item;
        },
        [this](eng::Node& item, const Json& record) {
            static_cast<ClubMemberInfoRankItem&>(item).setRecord(record, club_);
        },
        [this] { getMemberRanks(); });
    if (view) table_ = view->getRef();
}

// The games heading moves to the group heading's place, and its sort button follows at a fixed
// gap. The position is read after the move, so the order of the two steps matters.
void ClubMemberInfoRankNode::hideGroupColumn() {
    eng::Node* header = clubGetChildByRoute(layout(), "node.header");
    eng::Node* group = header ? header->getChildByName("groupLabel") : nullptr;
    eng::Node* round = header ? header->getChildByName("roundLabel") : nullptr;
    if (!group || !round) return;
    group->setVisible(false);
    round->setPositionX(group->getPositionX() + clubRes::CLUB_MEMBER_INFO_RANK_OFFSET_X);
    if (eng::Node* sort = header->getChildByName("btnRound"))
        sort->setPositionX(round->getPositionX() + SORT_BUTTON_GAP);
}

void ClubMemberInfoRankNode::initCondition() {
    condition_ = Json{{"time", TODAY},
                      {"sortField", clubConsts::MB_RANK_SORT_FIELD::GAMECOUNT},
                      {"desc", true},
                      {"input", Json::object()}};
    paging_.dropToken();
}

// Starting from initCondition means a new range also resets the sort to games, descending, and
// clears the search.
void ClubMemberInfoRankNode::chooseRange(int choice) {
    initCondition();
    condition_["time"] = choice;
    getMemberRanks();
}

// Pressing the current key flips the direction; another key starts descending. From the initial
// games, descending, btnRound gives games ascending, and btnScore then gives score descending.
// Nothing is sent here; the caller asks for the rows.
void ClubMemberInfoRankNode::changeSortField(const std::string& key) {
    Json next = condition_;
    if (Record::text(next, "sortField") == key) {
        next["desc"] = !Record::boolean(next, "desc");
    } else {
        next["sortField"] = key;
        next["desc"] = true;
    }
    condition_ = std::move(next);
    paging_.dropToken();
}

// Empty text is tested first, so an empty search drops the token each time and starts over, even
// when no search was set. Repeating the same nonempty text leaves both condition and token alone.
void ClubMemberInfoRankNode::changeInput(const std::string& text) {
    Json next = condition_;
    if (text.empty()) {
        next["input"] = Json::object();
    } else if (text == Record::text(Record::object(next, "input"), "nickName")) {
        return;  // the same search pages on with the token held
    } else {
        Json input{{"nickName", text}};
        // Exactly eight ASCII digits: "+1234567" or "0x1A2B3C" would ask for a code nobody typed.
        if (const auto code = StringUtil::toCode(text)) input["code"] = *code;
        next["input"] = std::move(input);
    }
    condition_ = std::move(next);
    paging_.dropToken();
}

void ClubMemberInfoRankNode::search() {
    auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "node.editBox"));
    changeInput(std::string(StringUtil::trim(box ? box->getText() : std::string())));
    getMemberRanks();
}

// Repaints all range and sort buttons from condition_, so the pictures cannot depend on which
// button was pressed last.
void ClubMemberInfoRankNode::setHeadlineWithCondition() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    if (!node) return;
    const int time = Record::integer(condition_, "time", TODAY);
    for (int i = 0; i < static_cast<int>(std::size(RANGE_BUTTONS)); ++i)
        setButtonImage(node->getChildByName(RANGE_BUTTONS[i]), TODAY + i == time ? kRangeOn : kRangeOff);
    const std::string key = Record::text(condition_, "sortField");
    const bool desc = Record::boolean(condition_, "desc", true);
    for (const SortButton& s : kSortButtons) {
        eng::Node* b = clubGetChildByRoute(node, std::string("header.") + s.name);
        if (!b) continue;
        const bool current = key == s.key;
        setButtonImage(b, current ? kSortOn : kSortOff);
        // Ascending order is shown by turning the current key's picture upside down; the other
        // buttons are set upright again.
        b->setScaleY(current && !desc ? -1 : 1);
    }
}

void ClubMemberInfoRankNode::getMemberRanks() {
    setHeadlineWithCondition();
    const ClubRankPaging::Ask ask = paging_.begin(condition_);
    // Rows dropped by the new query leave the table at once, so it never asks for one not held.
    if (ask.index < 0) redraw(true);
    // The range is worked out at each request, so the end of DAYS_3 and DAYS_7 follows the server
    // time. timeRange gives seconds and the request carries milliseconds, hence the factor 1000
    // below.
    const auto [start, end] = timeRange(Record::integer(condition_, "time", TODAY), TimeUtils::getServerTime());
    Json body{
        {"appId", ClubMessage::CLUB_APP_ID},
        {"clubId", Record::field(club_, "clubId")},
        {"startTime", start * 1000},
        {"endTime", end * 1000},
        {"sortField", Record::text(condition_, "sortField")},
        {"desc", Record::boolean(condition_, "desc", true)},
    };
    ClubRankPaging::fillRequest(body, ask, Record::object(condition_, "input"));
    // The reply may come after the page has gone, so the callback holds a ref instead of `this`.
    // `unchanged` is kept from the time of asking, since condition_ may have changed by then.
    clubCreateSimpleGrpcRequest(GrpcDefines::club_getMemberRanks, body,
                                [self = getRef(), unchanged = ask.unchanged](const Json& reply) {
                                    if (ClubMemberInfoRankNode* page = pageOf(self))
                                        page->onMemberRanks(reply, unchanged);
                                });
}

// take runs before redraw is entered, so the empty check in redraw already sees the new rows.
void ClubMemberInfoRankNode::onMemberRanks(const Json& reply, bool unchanged) {
    redraw(paging_.take(reply, "records", unchanged));
}

void ClubMemberInfoRankNode::redraw(bool fromFirstRow) {
    ClubRankTable::redraw(table(), layout(), fromFirstRow, paging_.rows().empty());
}
