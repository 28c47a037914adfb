#pragma once

#include <functional>
#include <optional>

#include "core/Json.h"

class CurrentRoom;
class LobbyRoomDismissal;
class LobbyRoomLeaving;

// The room controller's ways into the lobbies: the private-room lobby and the gold lobby, by
// themselves after a login or a dismissal and from a table that ended, and the first login's
// event on the first automatic entry. Main thread only.
class LobbyRoomEntries {
public:
    using Callback = std::function<void()>;

    LobbyRoomEntries(CurrentRoom& room, LobbyRoomLeaving& leaving, LobbyRoomDismissal& dismissal)
        : room_(room), leaving_(leaving), dismissal_(dismissal) {}
    LobbyRoomEntries(const LobbyRoomEntries&) = delete;
    LobbyRoomEntries& operator=(const LobbyRoomEntries&) = delete;

    void enterLobby(Callback callback, bool isAuto, bool keepPanel);
    void enterGoldLobby(Callback callback, bool isAuto, bool keepPanel, std::optional<int> gameId);
    void enterLobbyAuto();
    void enterLobbyFromGame(const Json& event);
    void enterGoldLobbyFromGame(const Json& event);

    // `CMN_EVT_LOGINSUCESS`: whether this login is the run's first.
    void onLoginSuccess(const Json& data);
    bool isFirstLogin() const { return firstLogin_; }
    // True once after the first login: the first automatic entry tells it.
    bool takeFirstLogin();

private:
    Json lobbyEntryCallback(Callback callback, bool isAuto);

    CurrentRoom& room_;
    LobbyRoomLeaving& leaving_;
    LobbyRoomDismissal& dismissal_;
    bool firstLogin_ = false;
};
