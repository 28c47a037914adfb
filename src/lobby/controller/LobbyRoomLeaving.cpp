/*
 * Handles players leaving the current room and the way back to the club the room belonged to. A
 * reply that lists the room's players is compared with the local list; a bare confirmation of the
 * player's own request ends the room locally. In both cases the club is noted while the room still
 * exists, because closeRoomFromRoomLobby later takes it from that note. Entering the club is
 * asynchronous, and a flag with a timeout keeps a second close from starting another return.
 */
#include "lobby/controller/LobbyRoomLeaving.h"

#include <set>
#include <utility>
#include <vector>

#include "club/config/ClubEventConfig.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventCallbacks.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "lobby/controller/CurrentRoom.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyRoomDismissal.h"
#include "lobby/controller/LobbyRoomShared.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

using namespace lobby::room;

// ---- leaves ----

void LobbyRoomLeaving::processLeaveRoom(const Json& reply, const std::string& requestId) {
    DisplayUtils::hideLoading();
    const Json& room = roomOf(reply);
    // This path also serves replies the player did not ask for, such as another player's leave, so
    // no request id is required.
    if (room_.isCurrent(room) && Record::find(room, "players")) {
        tellLeftPlayers(room);
        return;
    }
    const int status = statusOf(room);
    // Status 1136 is handled like 0: in both cases the room is treated as gone for this player.
    const bool roomGone = status == 0 || status == 1136;
    // Without a request id the message answers nothing this player sent, so it must not end the
    // room.
    if (!requestId.empty() && roomGone && !Record::find(reply, "room") && room_.own() && room_.get()->isCanLeave()) {
        finishOwnLeave();
    }
}

void LobbyRoomLeaving::tellLeftPlayers(const Json& room) {
    RoomData& current = *room_.get();
    std::set<std::string> staying;
    for (const Json& entry : Record::list(room, "players")) staying.insert(Record::id(entry, "guid"));
    // Collected first and removed in a second pass, so the room's list does not change while it is
    // walked. With A, B and C in the room and A and B in the record, C is gone.
    std::vector<RoomData::PlayerPtr> gone;
    for (const auto& player : current.getPlayerList()) {
        if (!staying.count(player->getPlayerUid())) gone.push_back(player);
    }
    // An empty player list counts as the end of the room even without a dismiss entry.
    const bool ends = staying.empty() || Record::find(room, "dismiss");
    const bool sysDismiss =
        Record::integer(Record::object(room, "dismiss"), "type") == LobbyEnums::DismissType::SYSDISMISS;
    bool selfGone = false;
    for (const auto& player : gone) {
        current.leavePlayers(player->getPlayerUid());
        raise(LobbyEventConfig::PLAYER_LEAVE, LobbyRoomController::playerEventData(*player));
        if (player->isSelf()) {
            selfGone = true;
            // The kick text is only for a player taken out of a room that goes on and has not
            // started. The creator, or anyone in a room that ends, does not see it.
            if (!player->isCreator() && current.isCanLeave() && !ends) {
                DisplayUtils::openAlert(LobbyRoomController::KICKED_TEXT, "确定", {}, {}, {}, true);
            }
        }
        if (!player->isCreator() && !ends) {
            raise(LobbyEventConfig::LOBBY_EVT_LEAVEROOM_NOT_CREATOR, current.serverData());
        }
    }
    if (ends) {
        raise(LobbyEventConfig::LOBBY_EVT_ROOMDISMISS, current.serverData());
        // Only noted here; the next dismissal check tells it. A system dismissal is told at once
        // at the end of this method.
        dismissal_.notePending(room);
    }
    if (selfGone) {
        // Has to precede the close below, which reads the club from this note.
        keepClubOf(current);
        // The room stays for the dismissal check, but is no longer the player's.
        room_.markRemoved();
        closeRoomFromRoomLobby();
    }
    // Must be the last step: it can forget the room that `current` refers to.
    if (sysDismiss) dismissal_.processDismiss(room, true);
}

void LobbyRoomLeaving::finishOwnLeave() {
    RoomData& current = *room_.get();
    // The club note and the event both read the room, so they come before it is forgotten.
    keepClubOf(current);
    auto me = current.getMyPlayer();
    if (me && !me->isCreator()) raise(LobbyEventConfig::LOBBY_EVT_LEAVEROOM_NOT_CREATOR, current.serverData());
    room_.forget();
    closeRoomFromRoomLobby();
}

void LobbyRoomLeaving::leaveRoom() {
    RoomData* room = room_.own();
    if (!room) {
        closePanel(kRoomPanel);
        return;
    }
    // processLeaveRoom hides the loading sign again, whatever the reply says.
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_leave,
                                         {{"code", Record::field(room->serverData(), "code")}});
}

void LobbyRoomLeaving::backFromRoom() {
    RoomData* room = room_.own();
    if (!room) {
        closeRoomFromRoomLobby();
        return;
    }
    if (!room->isCanLeave()) {
        DisplayUtils::showToast("游戏已经开始，无法离开房间");
        return;
    }
    auto me = room->getMyPlayer();
    // If the player is not found in the room, this falls to the creator's branch and no leave is
    // sent.
    if (me && !me->isCreator()) {
        leaveRoom();
    } else {
        // The creator keeps the room open on the server.
        closeRoomFromRoomLobby();
    }
}

// ---- the way back to the club ----

void LobbyRoomLeaving::keepClubOf(const RoomData& room) {
    clubToReturn_ = Record::field(room.serverData(), "clubInfo");
}

void LobbyRoomLeaving::backUpClubInfo() {
    // Without a room, the club noted earlier is kept.
    if (RoomData* room = room_.get()) keepClubOf(*room);
}

Json LobbyRoomLeaving::takeClub() {
    // Handing the club out empties the note, so one note leads to at most one return.
    return std::exchange(clubToReturn_, Json());
}

void LobbyRoomLeaving::closeRoomFromRoomLobby() {
    // A return is already under way, and its answer will close the waiting room.
    if (returningToClub_) return;
    const Json club = takeClub();
    if (!hasClubTarget(club)) {
        closePanel(kRoomPanel);
        return;
    }
    if (openPanel(kClubLobbyPanel)) {
        closePanel(kRoomPanel);
        return;
    }
    // Set before the request, as an answer that comes at once clears it; the other way round it
    // would stay set until the timeout.
    setReturningToClub(true);
    requestEnterClub(club, [] {
        LobbyRoomController::getInstance().leaving().setReturningToClub(false);
        closePanel(kRoomPanel);
    });
}

void LobbyRoomLeaving::requestEnterClub(const Json& club, std::function<void()> onAnswer) {
    // Event data can carry a token but not a function, so the callback is stashed and the club's
    // side calls it by number.
    const int64_t token =
        EventCallbacks::getInstance().stash([onAnswer = std::move(onAnswer)](const Json&) { onAnswer(); });
    raise(CLUB_EVENT_REQUEST_ENTER_CLUB, {{"clubId", Record::field(club, "clubId")},
                                          {"playWayId", Record::field(club, "playWayId")},
                                          {"enterClubCallback", token}});
}

// While set, the waiting room's closes do not start a second return to the club. A club that
// never answers would keep it set for good, so it also clears after a while and on a lost
// connection.
void LobbyRoomLeaving::setReturningToClub(bool on) {
    returningToClub_ = on;
    // Dropping the old timer first keeps an earlier return's timeout from clearing the flag of a
    // new one.
    clubReturnTimer_ = {};
    if (on) {
        // The handle ends the timer with this section.
        clubReturnTimer_ = director_.getScheduler().scheduleOnce([this](float) { setReturningToClub(false); },
                                                                 LobbyRoomController::kClubReturnTimeout);
    }
}
