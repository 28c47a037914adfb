/*
 * Loads the friends of one type page by page into a table and sends invitations to them. Each
 * reply goes to onFriends, which extends or replaces friends_ and reloads the table; a drag past
 * the end asks for more through getFriends. A tap on a row's button arrives at invite with the
 * row's index, and a successful answer writes the time into friends_ and restarts that row's
 * countdown. The table, the paging and the invitations all work on friends_, while the request
 * callbacks reach the page through a reference that they test first.
 */
#include "club/views/panels/invite/ClubInviteJoinRoomMembersNode.h"

#include "club/message/ClubMessage.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubScrollViewDragLoadComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/invite/ClubInviteJoinRoomMemberItem.h"
#include "club/views/panels/member_info/ClubMemberInfoGrid.h"
#include "common/views/DisplayUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/util/TimeUtils.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

constexpr int kItemTag = 1;

// A missing token stays distinct from an empty text. A first reply without one equals the initial
// state of token_, so its rows are simply added to the empty list.
std::optional<std::string> tokenOf(const Json& reply) {
    const Json& token = Record::field(reply, "token");
    if (token.is_null()) return std::nullopt;
    return Record::asText(token);
}

}  // namespace

ClubInviteJoinRoomMembersNode::ClubInviteJoinRoomMembersNode(const Json& props)
    : BaseNode("ClubInviteJoinRoomMembersNode"),
      clubId_(Record::field(Record::object(props, "clubInfo"), "clubId")),
      roomCode_(Record::field(Record::object(props, "room"), "code")),
      friendType_(static_cast<int>(Record::toInt64(Record::field(props, "friendType")).value_or(0))) {
    const Json& size = Record::object(props, "viewSize");
    const float width = static_cast<float>(Record::toNumber(Record::field(size, "width")).value_or(0));
    const float height = static_cast<float>(Record::toNumber(Record::field(size, "height")).value_or(0));
    setAnchorPoint({0, 0});
    // The size must be set before buildTable, because makeTable takes the table's height from its
    // container.
    setContentSize({width, height});
    buildTable(width);
    getFriends();
}

eng::TableView* ClubInviteJoinRoomMembersNode::table() const {
    return static_cast<eng::TableView*>(table_.get());
}

void ClubInviteJoinRoomMembersNode::buildTable(float width) {
    const eng::NodeRef self = getRef();
    eng::TableView& view = ClubMemberInfoGrid::makeTable(
        *this, width, ClubInviteJoinRoomMemberItem::HEIGHT, [this] { return friends_.size(); },
        [self](eng::TableView& t) {
            auto cell = std::make_unique<eng::TableViewCell>();
            cell->setContentSize({t.getContentSize().width, ClubInviteJoinRoomMemberItem::HEIGHT});
            auto item = std::make_unique<ClubInviteJoinRoomMemberItem>(&t, [self](std::size_t index) {
                if (auto* page = static_cast<ClubInviteJoinRoomMembersNode*>(self.get())) page->invite(index);
            });
            // The item's origin is its left edge, so this centres it: a table 565 wide leaves 40
            // over and puts the item at 20.
            item->setPosition((t.getContentSize().width - ClubInviteJoinRoomMemberItem::WIDTH) / 2, 0);
            item->setTag(kItemTag);
            cell->addChild(std::move(item));
            return cell;
        },
        [this](eng::TableViewCell& cell, std::size_t row) {
            if (auto* item = static_cast<ClubInviteJoinRoomMemberItem*>(cell.getChildByTag(kItemTag));
                item && row < friends_.size())
                item->setFriend(friends_[row], row);
        });
    table_ = view.getRef();
    ClubScrollViewDragLoadComponent::run(view, [self](auto) {
        if (auto* page = static_cast<ClubInviteJoinRoomMembersNode*>(self.get())) page->getFriends();
    });
}

void ClubInviteJoinRoomMembersNode::getFriends() {
    // `index` is the position of the last held row: -1 for an empty list, 19 after twenty rows.
    // The size is made signed before the subtraction, as an unsigned 0 would wrap around.
    Json request{{"appId", ClubMessage::CLUB_APP_ID},
                 {"clubId", clubId_},
                 {"friendType", friendType_},
                 {"num", QUERY_NUM},
                 {"index", static_cast<int64_t>(friends_.size()) - 1}};
    if (token_) request["token"] = *token_;
    const eng::NodeRef self = getRef();
    clubCreateSimpleGrpcRequest(GrpcDefines::club_getFriends, request, [self](const Json& reply) {
        if (auto* page = static_cast<ClubInviteJoinRoomMembersNode*>(self.get())) page->onFriends(reply);
    });
}

void ClubInviteJoinRoomMembersNode::onFriends(const Json& reply) {
    const std::optional<std::string> token = tokenOf(reply);
    const Json& rows = Record::list(reply, "friends");
    // With 20 rows held under token "a", another 20 under "a" make 40, while 20 under "b" leave
    // just the new 20. The new token is stored so that the next request carries it.
    if (token != token_) {
        token_ = token;
        friends_ = Json::array();
    }
    for (const Json& row : rows)
        if (row.is_object()) friends_.push_back(row);
    if (eng::TableView* view = table()) ClubTableViewReloadComponent::superReload(*view);
}

// Compares the items' own indexes, since each item has the same tag within its cell. For a friend
// scrolled out of view the result is null; the time is then found in friends_ when setFriend next
// binds that row.
ClubInviteJoinRoomMemberItem* ClubInviteJoinRoomMembersNode::rowOf(std::size_t index) const {
    const eng::TableView* view = table();
    if (!view) return nullptr;
    for (const eng::TableViewCell* cell : view->getCellsInView()) {
        auto* item = static_cast<ClubInviteJoinRoomMemberItem*>(cell->getChildByTag(kItemTag));
        if (item && item->index() == index) return item;
    }
    return nullptr;
}

void ClubInviteJoinRoomMembersNode::invite(std::size_t index) {
    if (index >= friends_.size()) return;
    // The code is copied now so that the answer can be matched against whoever holds this index by
    // then.
    const Json code = Record::field(friends_[index], "code");
    const eng::NodeRef self = getRef();
    clubCreateSimpleGrpcRequest(
        GrpcDefines::club_inviteGame,
        Json{{"appId", ClubMessage::CLUB_APP_ID}, {"clubId", clubId_}, {"code", roomCode_}, {"ucode", code}},
        [self, index, code](const Json&) {
            DisplayUtils::showToast("已成功发送邀请");
            auto* page = static_cast<ClubInviteJoinRoomMembersNode*>(self.get());
            // The list may have been replaced meanwhile: the time goes to the same player only.
            if (!page || index >= page->friends_.size() || Record::field(page->friends_[index], "code") != code) return;
            // The server time is in seconds and elapsedSince divides by 1000, so milliseconds are
            // stored. The write comes before startTime, which reads the time from this record.
            page->friends_[index]["inviteTime"] = TimeUtils::getServerTime() * 1000;
            if (ClubInviteJoinRoomMemberItem* row = page->rowOf(index)) row->startTime(page->friends_[index]);
        });
}
