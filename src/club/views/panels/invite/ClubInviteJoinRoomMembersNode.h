#pragma once

#include <optional>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

class ClubInviteJoinRoomMemberItem;
namespace eng {
class TableView;
}

// One page of players to invite into the room, of one friend type: a recycling table of
// `viewSize`, twenty players a request, the next page on a drag past the end. A reply with a
// new list token replaces the list, one with the same token extends it. An invitation sent
// starts the player's cool-down, kept in the list while the page lives. Main thread only.
class ClubInviteJoinRoomMembersNode : public BaseNode {
public:
    static constexpr int QUERY_NUM = 20;

    // {clubInfo, room, viewSize {width, height}, friendType}; asks for the first page at once.
    explicit ClubInviteJoinRoomMembersNode(const Json& props);

    void getFriends();
    void invite(std::size_t index);
    // The reply of a page request, as the page takes it.
    void onFriends(const Json& reply);

    const Json& friends() const { return friends_; }
    const std::optional<std::string>& token() const { return token_; }
    int friendType() const { return friendType_; }
    eng::TableView* table() const;
    // The row showing that friend, when it is in view.
    ClubInviteJoinRoomMemberItem* rowOf(std::size_t index) const;

private:
    void buildTable(float width);

    Json clubId_;
    Json roomCode_;
    int friendType_ = 0;
    Json friends_ = Json::array();
    std::optional<std::string> token_;
    eng::NodeRef table_;
};
