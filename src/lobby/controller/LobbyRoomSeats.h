#pragma once

#include <functional>
#include <optional>

#include "core/Json.h"

class CurrentRoom;
class RoomPlayerData;

// The room controller's seats of the waiting room: the player's ready request and the pushes of
// the players' ready and offline states and of the players who sat down, each told as an event
// of the player. Main thread only.
class LobbyRoomSeats {
public:
    explicit LobbyRoomSeats(CurrentRoom& room) : room_(room) {}
    LobbyRoomSeats(const LobbyRoomSeats&) = delete;
    LobbyRoomSeats& operator=(const LobbyRoomSeats&) = delete;

    void readyGame(std::optional<bool> ready);
    void processReadyGame(const Json& reply);
    void processOfflineGame(const Json& reply);
    void processSitDown(const Json& reply);

private:
    // A push about the current room's players: each one known changes and is told apart.
    void updatePushedPlayers(const Json& reply, const std::function<void(RoomPlayerData&, const Json&)>& update);

    CurrentRoom& room_;
};
