#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/Json.h"

class CurrentRoom;
class LobbyRoomDismissal;
class LobbyRoomEntries;
class LobbyRoomLeaving;

// The room controller's joins: creating or joining a room, the join result and the room's
// first record, the syncs of a room after a login or a reconnection (back to a running table,
// or into the waiting room) and opening the waiting room with its rule template. Main thread
// only.
class LobbyRoomJoins {
public:
    LobbyRoomJoins(CurrentRoom& room, LobbyRoomLeaving& leaving, LobbyRoomDismissal& dismissal,
                   LobbyRoomEntries& entries)
        : room_(room), leaving_(leaving), dismissal_(dismissal), entries_(entries) {}
    LobbyRoomJoins(const LobbyRoomJoins&) = delete;
    LobbyRoomJoins& operator=(const LobbyRoomJoins&) = delete;

    void processJoinRoomData(const Json& reply, std::optional<bool> isSync, const std::string& requestId);
    void processRoomInit(const Json& reply);
    void sendRoomSync(const Json& code);
    // The waiting room of the player's room; with none, the club's create or join dialog.
    void enterRoom(std::optional<int> type);
    void openRoomPanel();
    // The rule template first, then the lobby with the waiting room.
    void openWaitingRoom();
    // `CORE_SCENE_ENTER`: a table that starts closes the waiting room.
    void onSceneEnter(const Json& data);

private:
    void takeJoinedRoom(const Json& room);
    void syncRoom(const Json& reply, const Json& room, const std::string& requestId);
    void fetchRuleTemplate(std::function<void()> then);
    void comeback(const std::string& event, const Json& reply);

    CurrentRoom& room_;
    LobbyRoomLeaving& leaving_;
    LobbyRoomDismissal& dismissal_;
    LobbyRoomEntries& entries_;
    // The request ids of the syncs this player asked for: their answers open no waiting room.
    std::set<std::string> ownSyncs_;
};
