/*
 * Runs a paged statistics query over a date span and shows the rows and totals. condition_ holds
 * the span in seconds and the search; the date handlers only change it and the date labels, while
 * search and the table's own requests lead to requestGetPartnerRanks. That method hands the
 * condition to paging_, sends the query and passes the reply to onPartnerRanks, which updates the
 * rows and then the totals. Subclasses replace the headings, rows and totals through virtual
 * methods; makeItem and bindItem must agree on the row class.
 */
#include "club/views/panels/member_info/ClubPartnerGroupQueryNode.h"

#include "club/config/ClubConsts.h"
#include "club/message/ClubMessage.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/panels/member_info/ClubPartnerGroupQueryItem.h"
#include "club/views/panels/member_info/ClubPartnerGroupUserDetailsPanel.h"
#include "club/views/panels/member_info/ClubRankTable.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/message/GrpcDefines.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "lobby/views/panel/calendar/SelectCalendarPanel.h"
#include "record/Record.h"

namespace {

// The cast is unchecked, so the ref must come from a page of this class. Callers test the result
// for null, as the page may have gone before a picker or a reply calls back.
ClubPartnerGroupQueryNode* pageOf(const eng::NodeRef& ref) {
    return static_cast<ClubPartnerGroupQueryNode*>(ref.get());
}

Json dateRecord(int64_t seconds) {
    const DateTable d = TimeUtils::getServerTimeObj(seconds);
    return Json{{"year", d.year}, {"month", d.month}, {"day", d.day}};
}

}  // namespace

ClubPartnerGroupQueryNode::ClubPartnerGroupQueryNode(const Json& club, int type)
    : ClubPartnerGroupQueryNode(club, type, LAYOUT_PATH, "ClubPartnerGroupQueryNode") {}

// A subclass passes its own layout and class name here. The virtual hooks are not called until
// onLoad, when the subclass is fully built. A `club` that is not an object becomes an empty one.
ClubPartnerGroupQueryNode::ClubPartnerGroupQueryNode(const Json& club, int type, const std::string& layoutPath,
                                                     std::string clsName)
    : BaseNode(std::move(clsName), layoutPath), club_(club.is_object() ? club : Json::object()), type_(type) {
    setAnchorPoint({0, 0});
    initCondition();
}

std::string ClubPartnerGroupQueryNode::dateText(int64_t seconds) {
    const DateTable d = TimeUtils::getServerTimeObj(seconds);
    return formatString("%04d-%02d-%02d", d.year, d.month, d.day);
}

std::string ClubPartnerGroupQueryNode::nameAndCode(const Json& member, int clip) {
    return clubClipNickName(Record::text(member, "nickName"), clip) + "\nID: " + Record::id(member, "code");
}

eng::TableView* ClubPartnerGroupQueryNode::table() const {
    return static_cast<eng::TableView*>(table_.get());
}

// Read from the live club at each call, so headings and totals follow its mode at that moment. A
// club that is not found counts as not month-card.
bool ClubPartnerGroupQueryNode::isMonthCardMode() const {
    const auto club = ClubManager::getInstance().findClub(Record::field(club_, "clubId"));
    return club && club->isMonthCardMode();
}

// An existing table means the page is already loaded, and a second pass would connect the buttons
// again. The statistic label is cleared first, so the layout's own text does not show until the
// first reply.
void ClubPartnerGroupQueryNode::onLoad() {
    if (table() || !ClubRankTable::fitPage(*this, layout())) return;
    setStatisticText("");
    loadHeadings();
    connectButtons();
    buildTable();
    setHeadlineWithCondition();
    redraw(true);
    requestGetPartnerRanks();
}

// These choices must match those in ClubPartnerGroupQueryItem, which fills the columns under the
// headings by the same type and mode.
void ClubPartnerGroupQueryNode::loadHeadings() {
    eng::Node* header = clubGetChildByRoute(layout(), "node.header");
    if (!header) return;
    if (auto* anything = dynamic_cast<eng::Label*>(header->getChildByName("anything")))
        anything->setString(type_ == clubConsts::PARTNER_TABS::PARTNER.TYPE ? "最近登录时间" : "成员");
    const bool monthCard = isMonthCardMode();
    if (eng::Node* cost = header->getChildByName("costLabel")) cost->setVisible(!monthCard);
    if (eng::Node* games = header->getChildByName("gameCountLabel")) games->setVisible(monthCard);
}

void ClubPartnerGroupQueryNode::connectButtons() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    if (eng::Node* b = node->getChildByName("btnStartTime")) {
        NodeEx::addNodeClick(*b, [this, b] {
            // The start time is read at the press, so the picker opens on the date now in the
            // condition. Its callback holds a ref, because the page may close while the picker is
            // open.
            showCalendar(Record::int64(condition_, "startTime"), *b, [self = getRef()](const Json& result) {
                if (ClubPartnerGroupQueryNode* page = pageOf(self)) page->pickStart(result);
            });
        });
    }
    if (eng::Node* b = node->getChildByName("btnEndTime")) {
        NodeEx::addNodeClick(*b, [this, b] {
            showCalendar(Record::int64(condition_, "endTime"), *b, [self = getRef()](const Json& result) {
                if (ClubPartnerGroupQueryNode* page = pageOf(self)) page->pickEnd(result);
            });
        });
    }
    if (eng::Node* b = node->getChildByName("btnSearch")) NodeEx::addNodeClick(*b, [this] { search(); });
}

void ClubPartnerGroupQueryNode::buildTable() {
    eng::TableView* view = ClubRankTable::makeTable(
        layout(), [this]() -> const Json& { return paging_.rows(); },
        [this](eng::TableView& t, float width) {
            std::unique_ptr<eng::Node> item = makeItem(width);
            // The touch handler finds the record through the cell's index at the time of the
            // touch, not when the row was made, since a cell can come to show another record. The
            // index is checked against the rows now held, which a new query may have cut down.
            ClubAddClickNoSwallowComponent::run(*item, &t, [self = getRef(), itemRef = item->getRef()] {
                ClubPartnerGroupQueryNode* page = pageOf(self);
                eng::Node* tapped = itemRef.get();
                auto* cell = tapped ? dynamic_cast<eng::TableViewCell*>(tapped->getParent()) : nullptr;
                if (page && cell && cell->getIdx() < page->partnerRanks().size())
                    page->showDetails(page->partnerRanks()[cell->getIdx()]);
            });
            return item;
        },
        [this](eng::Node& item, const Json& record) { bindItem(item, record); }, [this] { requestGetPartnerRanks(); });
    if (view) table_ = view->getRef();
}

std::unique_ptr<eng::Node> ClubPartnerGroupQueryNode::makeItem(float width) const {
    return std::make_unique<ClubPartnerGroupQueryItem>(width);
}

void ClubPartnerGroupQueryNode::bindItem(eng::Node& item, const Json& record) const {
    // The unchecked cast holds only for rows from this class's makeItem; a subclass that overrides
    // one must override both.
    static_cast<ClubPartnerGroupQueryItem&>(item).setPartnerRank(type_, record, club_);
}

void ClubPartnerGroupQueryNode::showDetails(const Json& record) {
    const auto member = ClubMember::create(Record::field(club_, "clubId"), Record::object(record, "member"));
    // The dialog takes the member by its live token while this function still holds it.
    clubCreatePanel(ClubPartnerGroupUserDetailsPanel::MODULE_PATH, Json{{"club", club_}, {"member", member->ref()}});
}

// The span starts as the whole of the current server day, with no search. The constructor calls
// this, so the condition is filled before onLoad reads it.
void ClubPartnerGroupQueryNode::initCondition() {
    const int64_t now = TimeUtils::getServerTime();
    condition_ = Json{{"startTime", TimeUtils::getDayStartTimestamp(now)},
                      {"endTime", TimeUtils::getDayEndTimestamp(now)},
                      {"input", Json::object()}};
    paging_.dropToken();
}

void ClubPartnerGroupQueryNode::setHeadlineWithCondition() {
    const std::pair<const char*, const char*> dates[] = {{"node.btnStartTime.time", "startTime"},
                                                         {"node.btnEndTime.time", "endTime"}};
    for (const auto& [route, key] : dates) {
        if (auto* label = dynamic_cast<eng::Label*>(clubGetChildByRoute(layout(), route)))
            label->setString(dateText(Record::int64(condition_, key)));
    }
}

// Only the condition and the label change; no request is sent and the rows stay. The next request
// hands the new condition to paging_. The same date again does nothing.
void ClubPartnerGroupQueryNode::changeStartTime(int64_t seconds) {
    if (Record::int64(condition_, "startTime") == seconds) return;
    Json next = condition_;
    next["startTime"] = seconds;
    condition_ = std::move(next);
    setHeadlineWithCondition();
}

void ClubPartnerGroupQueryNode::changeEndTime(int64_t seconds) {
    if (Record::int64(condition_, "endTime") == seconds) return;
    Json next = condition_;
    next["endTime"] = seconds;
    condition_ = std::move(next);
    setHeadlineWithCondition();
}

void ClubPartnerGroupQueryNode::pickStart(const Json& result) {
    changeStartTime(Record::int64(result, "startTime"));
}

// An end at or before the start is refused with a toast, and the end becomes the close of the
// start's day. With a start at 00:00 on the 5th, picking the 3rd sets the end of the 5th.
void ClubPartnerGroupQueryNode::pickEnd(const Json& result) {
    const int64_t start = Record::int64(condition_, "startTime");
    const int64_t end = Record::int64(result, "endTime");
    if (start >= end) {
        DisplayUtils::showToast("结束时间不能小于起始时间");
        changeEndTime(TimeUtils::getDayEndTimestamp(start));
        return;
    }
    changeEndTime(end);
}

void ClubPartnerGroupQueryNode::changeInput(const std::string& text) {
    const Json& input = Record::object(condition_, "input");
    // The contains test tells a search never made from a search for empty text. The first empty
    // search therefore still writes a nickName into the condition, and a second one returns here.
    if (input.contains("nickName") && Record::text(input, "nickName") == text) return;
    Json next = condition_;
    Json search{{"nickName", text}};
    // Text that reads as a user code is sent as both code and nickname; other text is sent as a
    // nickname alone.
    if (const auto code = StringUtil::toCode(text)) search["code"] = *code;
    next["input"] = std::move(search);
    condition_ = std::move(next);
}

void ClubPartnerGroupQueryNode::search() {
    auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "node.editBox"));
    changeInput(std::string(StringUtil::trim(box ? box->getText() : std::string())));
    requestGetPartnerRanks();
}

// The button's lower-left corner is turned into world coordinates before the offsets are added: a
// corner at (300, 500) opens the picker at (420, 210).
void ClubPartnerGroupQueryNode::showCalendar(int64_t seconds, eng::Node& button, PickCallback callback) {
    const eng::Vec2 corner = button.convertToWorldSpace({0, 0});
    Json params{{"pos", {{"x", corner.x + CALENDAR_OFFSET_X}, {"y", corner.y + CALENDAR_OFFSET_Y}}},
                {"selTimeObj", dateRecord(seconds)},
                {"limitDays", clubConsts::DEFAULT_LIMIT_DAYS}};
    SelectCalendarPanel::open(params, std::move(callback), false);
}

// Serves a new search and the next page alike: paging_ compares nothing here itself but is given
// the whole condition, and its answer says whether the condition is unchanged.
void ClubPartnerGroupQueryNode::requestGetPartnerRanks() {
    const ClubRankPaging::Ask ask = paging_.begin(condition_);
    // Rows dropped by a changed condition leave the table at once.
    if (!ask.unchanged) redraw(true);
    Json body{
        {"appId", ClubMessage::CLUB_APP_ID},
        {"clubId", Record::field(club_, "clubId")},
        {"type", type_},
        {"startTime", Record::int64(condition_, "startTime") * 1000},
        {"endTime", Record::int64(condition_, "endTime") * 1000},
    };
    ClubRankPaging::fillRequest(body, ask, Record::object(condition_, "input"));
    // `unchanged` is stored with the request, because the dates or the search may change before
    // the reply arrives.
    clubCreateSimpleGrpcRequest(GrpcDefines::club_getPartnerRanks, body,
                                [self = getRef(), unchanged = ask.unchanged](const Json& reply) {
                                    if (ClubPartnerGroupQueryNode* page = pageOf(self))
                                        page->onPartnerRanks(reply, unchanged);
                                });
}

// take stores the reply's rows before redraw reads them, and its result tells redraw whether to
// start from the first row.
void ClubPartnerGroupQueryNode::onPartnerRanks(const Json& reply, bool unchanged) {
    redraw(paging_.take(reply, "partnerRanks", unchanged));
    setStatistic(reply);
}

void ClubPartnerGroupQueryNode::redraw(bool fromFirstRow) {
    ClubRankTable::redraw(table(), layout(), fromFirstRow, paging_.rows().empty());
}

void ClubPartnerGroupQueryNode::setStatisticText(const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(clubGetChildByRoute(layout(), "node.statistic")))
        label->setString(text);
}

// In a month-card club the games come from totalGameCount for members but from
// childPartnerTotalGameCount for sub-partners. Otherwise both types read totalCost, and only the
// wording differs.
void ClubPartnerGroupQueryNode::setStatistic(const Json& reply) {
    const bool members = type_ == clubConsts::PARTNER_TABS::PARTNER.TYPE;
    const long long memberNum = Record::int64(reply, "memberNum");
    if (isMonthCardMode()) {
        setStatisticText(
            members ? formatString("合计：成员数：%lld，场次：%lld", memberNum,
                                   static_cast<long long>(Record::int64(reply, "totalGameCount")))
                    : formatString("合计：合伙人数量：%lld，场次：%lld", memberNum,
                                   static_cast<long long>(Record::int64(reply, "childPartnerTotalGameCount"))));
        return;
    }
    const long long cost = Record::int64(reply, "totalCost");
    setStatisticText(members ? formatString("合计：成员数：%lld，消耗：%lld", memberNum, cost)
                             : formatString("合计：合伙人数量：%lld，玩家消耗：%lld", memberNum, cost));
}
