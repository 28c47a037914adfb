/*
 * Fills one recycled row with a friend's record and runs the countdown on its invite button.
 * setFriend stores the index, shows the state and stops the previous countdown, then either greys
 * the button for a player in a game or hands over to startTime. startTime and its timer both go
 * through showCoolDown, which works out the seconds left from the server's time at each tick, so
 * there is no counter to keep in step. A tap passes the row's index to the listener; the row
 * itself sends no request.
 */
#include "club/views/panels/invite/ClubInviteJoinRoomMemberItem.h"

#include <limits>
#include <string>

#include "club/config/ClubConsts.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "lobby/views/common/LobbyPicture.h"
#include "record/Record.h"

namespace {

constexpr const char* kCounting = "邀请(%d)";

struct StateLook {
    const char* picture;
    const char* text;
    bool grey;
};

StateLook lookOf(int state) {
    namespace S = clubConsts::FRIEND_STATE;
    if (state == S::ONLINE) return {"club/invite/1.png", "在线", false};
    if (state == S::GAMING) return {"club/invite/3.png", "游戏中", false};
    // Offline, and any state this client does not know.
    return {"club/invite/2.png", "离线", true};
}

}  // namespace

ClubInviteJoinRoomMemberItem::ClubInviteJoinRoomMemberItem(eng::Node* listView, Listener onInvite)
    : BaseNode("ClubInviteJoinRoomMemberItem", LAYOUT_PATH) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
    eng::Node* button = part("btnInvite");
    if (!button || !onInvite) return;
    ClubAddOnPressAndOnReleaseComponent::run(*button);
    // The index is read at the tap, not captured, so a recycled row reports the friend it shows
    // now. The row is reached through its reference because the callback may outlive it.
    ClubAddClickNoSwallowComponent::run(*button, listView, [self = getRef(), onInvite = std::move(onInvite)] {
        auto* row = static_cast<ClubInviteJoinRoomMemberItem*>(self.get());
        if (row && clubIsVisible(row->part("btnInvite"))) onInvite(row->index());
    });
}

eng::Node* ClubInviteJoinRoomMemberItem::part(const char* name) const {
    return clubGetChildByRoute(clubGetChildByRoute(layout(), "node"), name);
}

int64_t ClubInviteJoinRoomMemberItem::elapsedSince(const Json& inviteTime, int64_t nowSeconds) {
    std::optional<int64_t> millis = Record::toInt64(inviteTime);
    if (!millis) return std::numeric_limits<int64_t>::max();
    const int64_t at = *millis / 1000;
    // A server clock ahead of this one would count past 60 for as long as the skew lasts.
    return at > nowSeconds ? 0 : nowSeconds - at;
}

void ClubInviteJoinRoomMemberItem::setFriend(const Json& record, std::size_t index) {
    index_ = index;
    if (auto* name = dynamic_cast<eng::Label*>(part("nickName"))) name->setString(Record::text(record, "nickName"));
    const int state = static_cast<int>(Record::toInt64(Record::field(record, "state")).value_or(-1));
    showState(state, record);
    // This has to come before the early return below: a countdown left from the row's previous
    // friend would go on setting both buttons and the caption.
    countdown_.cancel();
    if (state == clubConsts::FRIEND_STATE::GAMING) {
        // In a game nobody can be invited, whatever the last invitation.
        if (eng::Node* invite = part("btnInvite")) invite->setVisible(false);
        if (eng::Node* grey = part("btnInviteDisabled")) grey->setVisible(true);
        if (auto* label = dynamic_cast<eng::Label*>(part("btnInviteDisabled.label"))) label->setString("邀请");
        return;
    }
    startTime(record);
}

void ClubInviteJoinRoomMemberItem::showState(int state, const Json& record) {
    const StateLook look = lookOf(state);
    clubPutRectRoundHead(part("head"), Record::text(record, "avatar"), HEAD_SIZE, look.grey);
    LobbyPicture::set(part("status"), look.picture);
    if (auto* label = dynamic_cast<eng::Label*>(part("labelStatus"))) label->setString(look.text);
}

// With 59 seconds elapsed the caption counts 1 and the button stays grey; at 60 the invite button
// is back. The subtraction runs while elapsed is from 0 to 59, so the caption stays within 60 to
// 1. An unreadable time gives the largest int64_t, which counts as over.
bool ClubInviteJoinRoomMemberItem::showCoolDown(const Json& inviteTime) {
    const int64_t elapsed = elapsedSince(inviteTime, TimeUtils::getServerTime());
    const bool over = elapsed >= COOL_DOWN;
    if (eng::Node* invite = part("btnInvite")) invite->setVisible(over);
    if (eng::Node* grey = part("btnInviteDisabled")) grey->setVisible(!over);
    if (!over) {
        if (auto* label = dynamic_cast<eng::Label*>(part("btnInviteDisabled.label")))
            label->setString(formatString(kCounting, static_cast<int>(COOL_DOWN - elapsed)));
    }
    return !over;
}

void ClubInviteJoinRoomMemberItem::startTime(const Json& record) {
    countdown_.cancel();
    const Json inviteTime = Record::field(record, "inviteTime");
    if (!showCoolDown(inviteTime)) return;
    // Two ticks a second keep the caption within about half a second of the server's clock. The
    // last tick has already swapped the buttons when it cancels the timer.
    countdown_ = schedule(
        [this, inviteTime](float) {
            if (!showCoolDown(inviteTime)) countdown_.cancel();
        },
        TICK);
}
