#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "engine/core/TimerHandle.h"

namespace eng {
class Director;
}
class CurrentRoom;
class LobbyRoomDismissal;
class RoomData;

// The room controller's leaving: the player's own leave, the leave pushes of the others (a kick,
// the room's end), closing the waiting room and the way back to the club the room was opened
// from. Main thread only.
class LobbyRoomLeaving {
public:
    LobbyRoomLeaving(eng::Director& director, CurrentRoom& room, LobbyRoomDismissal& dismissal)
        : director_(director), room_(room), dismissal_(dismissal) {}
    LobbyRoomLeaving(const LobbyRoomLeaving&) = delete;
    LobbyRoomLeaving& operator=(const LobbyRoomLeaving&) = delete;

    void processLeaveRoom(const Json& reply, const std::string& requestId);
    void leaveRoom();
    void backFromRoom();
    void closeRoomFromRoomLobby();

    // The club a closing waiting room goes back to: the one of the room, none, or taken (the
    // caller goes back itself).
    void keepClubOf(const RoomData& room);
    void backUpClubInfo();
    void forgetClub() { clubToReturn_ = nullptr; }
    Json takeClub();
    // Asks the club to enter its lobby; `onAnswer` runs when it has.
    void requestEnterClub(const Json& club, std::function<void()> onAnswer);
    bool isReturningToClub() const { return returningToClub_; }
    void setReturningToClub(bool on);

private:
    void tellLeftPlayers(const Json& room);
    void finishOwnLeave();

    eng::Director& director_;
    CurrentRoom& room_;
    LobbyRoomDismissal& dismissal_;
    Json clubToReturn_;
    bool returningToClub_ = false;
    eng::TimerHandle clubReturnTimer_;
};
