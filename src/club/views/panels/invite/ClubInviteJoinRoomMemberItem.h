#pragma once

#include <cstdint>
#include <functional>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/TimerHandle.h"

// One player on an invitation page: head, nickname, state, and the invite button with its
// 60-second cool-down counted from the server's time and the player's last invitation. Rows
// are recycled: every fill resets the row and its countdown. Its origin is its lower-left
// corner. Main thread only.
class ClubInviteJoinRoomMemberItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_invite_join_room_member_item";
    static constexpr float WIDTH = 525;
    static constexpr float HEIGHT = 92;
    static constexpr float HEAD_SIZE = 75;
    static constexpr int64_t COOL_DOWN = 60;
    static constexpr float TICK = 0.5f;
    using Listener = std::function<void(std::size_t index)>;

    ClubInviteJoinRoomMemberItem(eng::Node* listView, Listener onInvite);

    // Shows the friend at that position of its page.
    void setFriend(const Json& record, std::size_t index);
    std::size_t index() const { return index_; }
    // Starts the cool-down countdown from the friend's `inviteTime` (nothing when it is over).
    void startTime(const Json& record);
    bool isCounting() const { return countdown_.isActive(); }

    // Seconds since the last invitation, from a time in milliseconds as a number or as text; a
    // time after now (clock skew) counts as now, and an unreadable one as long ago.
    static int64_t elapsedSince(const Json& inviteTime, int64_t nowSeconds);

    eng::Node* part(const char* name) const;

private:
    // Shows the grey button with the seconds left, or the invite button once they are over;
    // false when the cool-down is over.
    bool showCoolDown(const Json& inviteTime);
    void showState(int state, const Json& record);

    std::size_t index_ = 0;
    eng::TimerHandle countdown_;
};
