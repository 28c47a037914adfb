/*
 * Shows a club's members in a recycling grid and runs the searches over them. New rows reach the
 * grid through one event, GET_MEMBER_LIST: the cache path and the search path here both raise it,
 * and onGetMemberList then swaps the list, reloads the grid and sets the empty sign. condition_
 * picks the path: while it is empty the page shows the member cache, otherwise it pages through
 * search replies itself. Callbacks that can outlive the page hold a NodeRef and look the page up
 * again when they run.
 */
#include "club/views/panels/member_info/ClubMemberInfoMembersNode.h"

#include <algorithm>
#include <cmath>

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubManagerMemberController.h"
#include "club/message/ClubMessage.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMember.h"
#include "club/model/ClubMemberManager.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubScrollViewDragLoadComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoDetailsPanel.h"
#include "club/views/panels/member_info/ClubMemberInfoGrid.h"
#include "club/views/panels/member_info/ClubMemberInfoGroupPanel.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"
#include "club/views/panels/member_info/ClubMemberInfoModifyMarkPanel.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/message/GrpcDefines.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

// Gives null once the page is gone, so callers test the result before use. The cast is unchecked:
// pass only a reference taken from a ClubMemberInfoMembersNode.
ClubMemberInfoMembersNode* pageOf(const eng::NodeRef& ref) {
    return static_cast<ClubMemberInfoMembersNode*>(ref.get());
}

}  // namespace

// club_ is an object from here on: any other value becomes an empty one, and onGetMemberList
// replaces it only with a non-empty object.
ClubMemberInfoMembersNode::ClubMemberInfoMembersNode(const Json& club, Members memberList)
    : BaseNode("ClubMemberInfoMembersNode", LAYOUT_PATH),
      club_(club.is_object() ? club : Json::object()),
      memberList_(std::move(memberList)) {
    setAnchorPoint({0, 0});
}

// Looked up afresh on each call and null when the manager has no such club. The role checks read
// null as "no role"; setOnlineAndMax falls back to club_.
std::shared_ptr<Club> ClubMemberInfoMembersNode::liveClub() const {
    return ClubManager::getInstance().findClub(clubId());
}

Json ClubMemberInfoMembersNode::clubId() const {
    return Record::field(club_, "clubId");
}

eng::TableView* ClubMemberInfoMembersNode::table() const {
    return static_cast<eng::TableView*>(table_.get());
}

void ClubMemberInfoMembersNode::onLoad() {
    // The listeners go in ahead of the first request below, so that its list event finds them.
    // What dispatchEvent is given arrives under "data".
    EventUtils::registeEventListener(this, clubEventConfig::GET_MEMBER_LIST,
                                     [this](Json& event) { onGetMemberList(Record::field(event, "data")); });
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_CLUB,
                                     [this](Json& event) { onUpdateClub(Record::field(event, "data")); });
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    // Built once: a page that leaves the screen and comes back keeps its grid.
    if (!node || table()) return;
    ClubLocalize::formatLabels(*node);
    // The page area its screen gave it.
    ClubLayout::fitChildren(*node, getContentSize());
    // Comes after the fitting, because the number of columns is worked out from the container's
    // width.
    buildTable();
    connectButtons();
    setOnlineAndMax();
    setSearch();
    setEmpty();
    // A list handed to the constructor is shown as it is, with no request; only an empty one asks
    // for the first members.
    if (memberList_.empty()) {
        getMemberListWithFirst();
    } else {
        reloadGrid();
    }
}

void ClubMemberInfoMembersNode::onDestroy() {
    EventUtils::removeAllListeners(this);
}

void ClubMemberInfoMembersNode::buildTable() {
    eng::Node* container = clubGetChildByRoute(layout(), "node.container");
    if (!container) return;
    const float width = container->getContentSize().width;
    // The row count, the row binding and tileOf all use this one value. Changing it without
    // rebuilding the rows would pair tiles with the wrong members.
    colMax_ = ClubMemberInfoGrid::columnsFor(width);
    interval_ = ClubMemberInfoGrid::intervalFor(width);
    const auto club = liveClub();
    // Decided when the page opens: only the club's managers open a member's details.
    const bool admin = club && club->isAdmin();
    eng::TableView& view = ClubMemberInfoGrid::makeTable(
        *container, width, ROW_HEIGHT, [this] { return ClubMemberInfoGrid::rowsFor(memberList_.size(), colMax_); },
        [this, admin](eng::TableView& t) {
            // Stays an empty function for everyone else, so their tiles get no tap action. The
            // role is captured by value and a later change of role does not reach tiles of this
            // table.
            std::function<void(ClubMemberInfoHeadNode&)> onTap;
            if (admin) {
                onTap = [self = getRef()](ClubMemberInfoHeadNode& tile) {
                    if (ClubMemberInfoMembersNode* page = pageOf(self)) page->showMemberDetais(tile.member());
                };
            }
            return ClubMemberInfoGrid::makeRow(
                t, ROW_HEIGHT, colMax_, [this] { return std::make_unique<ClubMemberInfoHeadNode>(club_); }, onTap);
        },
        [this](eng::TableViewCell& cell, std::size_t row) {
            ClubMemberInfoGrid::bindRow(cell, row, colMax_, memberList_);
        });
    // Kept as a reference, not a pointer, so table() gives null once the view is gone; onLoad also
    // uses it to tell whether the grid was built.
    table_ = view.getRef();
    ClubScrollViewDragLoadComponent::run(view, [this](auto) { loadMore(); });
}

ClubMemberInfoHeadNode* ClubMemberInfoMembersNode::tileOf(const std::shared_ptr<ClubMember>& member) const {
    return ClubMemberInfoGrid::tileOf(table(), colMax_, member);
}

void ClubMemberInfoMembersNode::connectButtons() {
    if (eng::Node* b = clubGetChildByRoute(layout(), "node.btnMember")) {
        NodeEx::addNodeClick(*b, [this] {
            // The condition must be read from the box first, since searchOrShowCache chooses by
            // it.
            setMemberCondition();
            searchOrShowCache();
        });
    }
    if (eng::Node* b = clubGetChildByRoute(layout(), "node.btnReference")) {
        NodeEx::addNodeClick(*b, [this] {
            setReferenceCondition();
            searchOrShowCache();
        });
    }
}

// A search with an empty box is how the user gets back to the full list: the condition is then
// empty and the cached members are shown without asking the server.
void ClubMemberInfoMembersNode::searchOrShowCache() {
    if (isUseCondition()) {
        requestMemberListWithConditionWithClean();
    } else {
        requestLocalCacheMemberList();
    }
}

// Admins get both searches, a partner who is no admin gets the member search only, and others, or
// a club that is not live, get neither.
void ClubMemberInfoMembersNode::setSearch() {
    const auto club = liveClub();
    const bool admin = club && club->isAdmin();
    const bool partner = club && club->isPartner();
    for (const char* name : {"node.editBoxMember", "node.btnMember"}) {
        if (eng::Node* n = clubGetChildByRoute(layout(), name)) n->setVisible(admin || partner);
    }
    for (const char* name : {"node.editBoxReference", "node.btnReference"}) {
        if (eng::Node* n = clubGetChildByRoute(layout(), name)) n->setVisible(admin);
    }
}

void ClubMemberInfoMembersNode::setOnlineAndMax() {
    auto* online = dynamic_cast<eng::Label*>(clubGetChildByRoute(layout(), "node.online"));
    auto* max = dynamic_cast<eng::Label*>(clubGetChildByRoute(layout(), "node.max"));
    const auto club = liveClub();
    const Json& record = club ? club->root() : club_;
    if (online) online->setString(std::to_string(Record::int64(record, "onlineMember")));
    if (max) max->setString("/" + std::to_string(Record::int64(record, "nowMember")));
    // The total follows the online count, whose width changes with its digits: "9" growing to "10"
    // pushes "/80" to the right. Both texts are therefore set before the width is read.
    if (online && max) max->setPositionX(online->getPositionX() + online->getContentSize().width);
}

void ClubMemberInfoMembersNode::setEmpty() {
    if (eng::Node* empty = clubGetChildByRoute(layout(), "node.container.empty"))
        empty->setVisible(memberList_.empty());
}

// Needed after every change of memberList_: the table asks for its row count and binds its rows
// from that list, so rows still on screen would otherwise stand for the old one.
void ClubMemberInfoMembersNode::reloadGrid() {
    if (eng::TableView* view = table()) ClubTableViewReloadComponent::superReload(*view);
}

void ClubMemberInfoMembersNode::showMemberDetais(const std::shared_ptr<ClubMember>& member) {
    if (!member) return;
    ClubMemberInfoDetailsPanel::Actions actions;
    // The details panel keeps these actions, so they capture a NodeRef and a copy of the club
    // record and never the page itself.
    const eng::NodeRef self = getRef();
    const Json club = club_;
    actions.modifyMarkListener = [self](const std::shared_ptr<ClubMember>& m) {
        if (ClubMemberInfoMembersNode* page = pageOf(self)) page->showModifyMark(m);
    };
    actions.groupListener = [club](const std::shared_ptr<ClubMember>& m) { ClubMemberInfoGroupPanel::open(club, m); };
    actions.banGameListener = [](const std::shared_ptr<ClubMember>& m) {
        // The state sent is the opposite of the one held at the tap: a member with banGame true
        // sends switchState false. The admin and partner actions below work the same way.
        m->sendBanOrUnBanGame(Json{{"switchState", !Record::asBool(m->get("banGame"))}});
    };
    actions.kickListener = [self, club](const std::shared_ptr<ClubMember>& m) {
        // Read before the question opens, so the answer applies to this code even if the record
        // changes meanwhile.
        const Json code = m->get("code");
        DisplayUtils::openAlert(
            "是否踢出该成员?", "确 认",
            [self, club, code] {
                // The condition is read when the user confirms, not when the question opens. With
                // the page gone the kick is still sent, with an empty condition. onGetMemberList
                // looks for this same key in an event's context.
                ClubMemberInfoMembersNode* page = pageOf(self);
                const Json context{{"condition", page ? page->condition() : Json::object()}};
                ClubManagerMemberController::getInstance().sendKickMember(
                    Json{{"clubId", Record::field(club, "clubId")}, {"code", code}, {"context", context}});
            },
            "取 消");
    };
    actions.manageAdminListener = [](const std::shared_ptr<ClubMember>& m) {
        m->sendSwitchVicePresident(Json{{"switchState", !m->isAdmin()}});
    };
    actions.managePartnerListener = [](const std::shared_ptr<ClubMember>& m) {
        m->sendSetOrUnSetPartner(Json{{"switchState", !m->isPartner()}});
    };
    actions.recordListener = [club](const std::shared_ptr<ClubMember>& m) {
        ClubLobbyController::getInstance().showMemberRecordsWithToday(
            ClubManager::getInstance().findClub(Record::field(club, "clubId")), m->root());
    };
    ClubMemberInfoDetailsPanel::open(club_, member, std::move(actions));
}

// The listener captures nothing of the page, so a remark can still be sent after the page has
// gone. The member may be null, as the editor can be built without one.
void ClubMemberInfoMembersNode::showModifyMark(const std::shared_ptr<ClubMember>& member) {
    ClubMemberInfoModifyMarkPanel::open(club_, member,
                                        [](const std::string& text, const std::shared_ptr<ClubMember>& m) {
                                            if (m) m->sendChangeMemberMark(Json{{"mark", text}});
                                        });
}

// Keeps the order of the rows and skips those that are not objects. If the cache holds guid 1 but
// not 2, rows 1 and 2 give the cached record and then a new one that is not shared with the cache.
ClubMemberInfoMembersNode::Members ClubMemberInfoMembersNode::resolve(const Json& rows) const {
    Members out;
    ClubMemberManager& cache = ClubMemberManager::getInstance();
    for (const Json& row : Record::asList(rows)) {
        if (!row.is_object()) continue;
        std::shared_ptr<ClubMember> member = cache.getMemberWithGuid(clubId(), Record::field(row, "guid"));
        out.push_back(member ? member : ClubMember::create(clubId(), row));
    }
    return out;
}

void ClubMemberInfoMembersNode::onGetMemberList(const Json& event) {
    const Json& context = Record::field(event, "context");
    // Such an event is only a signal to run the current search again from the start; its own rows
    // are not used. The test is for the key, so an empty condition counts too.
    if (context.is_object() && context.contains("condition")) {
        requestMemberListWithConditionWithClean();
        return;
    }
    // Set before resolve runs, because resolve looks the rows up under clubId(), which reads
    // club_.
    if (const Json& club = Record::field(event, "club"); club.is_object() && !club.empty()) club_ = club;
    // A list parked by the search reply wins over the event's rows. Resolving those rows instead
    // would swap in cached records wherever a guid matches.
    if (ownList_) {
        memberList_ = std::move(*ownList_);
        ownList_.reset();
    } else {
        memberList_ = resolve(Record::field(event, "memberList"));
    }
    reloadGrid();
    setEmpty();
}

// Refreshes the counts alone, and only for this page's club. The live club is preferred, with the
// event's raw record as the fallback for the id.
void ClubMemberInfoMembersNode::onUpdateClub(const Json& event) {
    const auto club = ClubLiveRefs::getInstance().club(Record::field(event, "club"));
    const Json& id = club ? club->get("clubId") : Record::field(Record::field(event, "club"), "clubId");
    if (Record::asId(id) == Record::asId(clubId())) setOnlineAndMax();
}

// Neither send takes a callback: the page changes only when the events it listens for arrive.
void ClubMemberInfoMembersNode::getMemberListWithFirst() {
    ClubManagerClubController::getInstance().sendGetBriefById(Json{{"clubId", clubId()}});
    ClubManagerMemberController::getInstance().sendGetMemberListWithFirst(Json{{"clubId", clubId()}});
}

void ClubMemberInfoMembersNode::getMemberListWithBackward() {
    ClubManagerClubController::getInstance().sendGetBriefById(Json{{"clubId", clubId()}});
    ClubManagerMemberController::getInstance().sendGetMemberListWithBackward(Json{{"clubId", clubId()}});
}

// Sends nothing to the server. The cached rows travel through the same event as any other list,
// and resolve turns them back into the cache's own records by guid.
void ClubMemberInfoMembersNode::requestLocalCacheMemberList() {
    Json rows = Json::array();
    for (const auto& m : ClubMemberManager::getInstance().getMemberList(clubId())) rows.push_back(m->root());
    EventUtils::dispatchEvent(clubEventConfig::GET_MEMBER_LIST, Json{{"club", club_}, {"memberList", rows}});
}

// Empties the page's list only; ClubMemberManager keeps its members. The empty sign is left to the
// caller.
void ClubMemberInfoMembersNode::cleanViewCacheMemberList() {
    memberList_.clear();
    reloadGrid();
}

bool ClubMemberInfoMembersNode::isUseCondition() const {
    return condition_.is_object() && !condition_.empty();
}

// Starts from an empty object, so a member search and an inviter search never combine. "12345678"
// fills both the code key and the name key, "Amy" only the name key, and blanks or a missing box
// leave the condition empty.
void ClubMemberInfoMembersNode::readCondition(const char* box, const char* codeKey, const char* nameKey) {
    condition_ = Json::object();
    auto* edit = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), box));
    const std::string text(StringUtil::trim(edit ? edit->getText() : std::string()));
    // Only eight ASCII digits are a user code: a sign, a fraction or a hex form is a nickname.
    if (const auto code = StringUtil::toCode(text)) condition_[codeKey] = *code;
    if (!text.empty()) condition_[nameKey] = text;
}

void ClubMemberInfoMembersNode::setMemberCondition() {
    readCondition("node.editBoxMember", "code", "nickName");
}

void ClubMemberInfoMembersNode::setReferenceCondition() {
    readCondition("node.editBoxReference", "referenceId", "referenceNickName");
}

void ClubMemberInfoMembersNode::requestMemberListWithCondition() {
    // The index is that of the last row held: -1 for an empty list, 19 once twenty rows are shown.
    // The same call thus serves both the first page and the following ones.
    Json body{{"appId", ClubMessage::CLUB_APP_ID},
              {"clubId", clubId()},
              {"index", static_cast<int>(memberList_.size()) - 1},
              {"num", clubConsts::QUERY_NUM}};
    // Written last, so a condition key would replace a field of the same name; the four keys used
    // by the searches match none of them.
    for (const auto& [key, value] : condition_.items()) body[key] = value;
    clubCreateSimpleGrpcRequest(GrpcDefines::club_getMemberList, body, [self = getRef()](const Json& reply) {
        ClubMemberInfoMembersNode* page = pageOf(self);
        const Json& rows = Record::field(reply, "members");
        // A page gone meanwhile, or a reply without rows, changes nothing.
        if (!page || !rows.is_array()) return;
        // Takes the list as it is when the reply arrives, not as it was when the request left, and
        // works on a copy: memberList_ itself changes only in onGetMemberList.
        Members list = page->memberList_;
        for (const Json& row : rows) {
            if (row.is_object()) list.push_back(ClubMember::create(page->clubId(), row));
        }
        // The event carries the whole list, earlier pages included, since a listener replaces its
        // list rather than adding to it.
        Json shown = Json::array();
        for (const auto& m : list) shown.push_back(m->root());
        // Must be parked before the dispatch, during which onGetMemberList takes it. The page is
        // looked up again afterwards because a listener may have destroyed it.
        page->ownList_ = std::move(list);
        EventUtils::dispatchEvent(clubEventConfig::GET_MEMBER_LIST,
                                  Json{{"club", page->club_}, {"memberList", std::move(shown)}});
        // Taken by the page's own listener; a page that was not listening drops it.
        if (ClubMemberInfoMembersNode* still = pageOf(self)) still->ownList_.reset();
    });
}

// Clearing comes first: it brings the index back to -1, and without it the reply would be added to
// the old rows. The empty sign shows until rows arrive.
void ClubMemberInfoMembersNode::requestMemberListWithConditionWithClean() {
    cleanViewCacheMemberList();
    setEmpty();
    requestMemberListWithCondition();
}

// Search results are paged by this page's own row count, while the plain list leaves its position
// to the member controller.
void ClubMemberInfoMembersNode::loadMore() {
    if (isUseCondition()) {
        requestMemberListWithCondition();
    } else {
        getMemberListWithBackward();
    }
}
