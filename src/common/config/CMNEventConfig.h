#pragma once

// Event names of the common area, and the lobby and match events that the common controllers
// raise for those areas (the common area cannot see their headers, so the names live here).
namespace CMNEventConfig {

// {isFirst}: after every accepted login, once the current user and the saved record are in place.
inline constexpr const char* CMN_EVT_LOGINSUCESS = "CMN_EVT_LOGINSUCESS";
// {callback}: one location fix for the caller.
inline constexpr const char* CMN_EVT_ONCELOCATION = "CMN_EVT_ONCELOCATION";
// {callback}: whether the player is still in a room; the callback gets the playing-rooms reply.
inline constexpr const char* CMN_EVT_CHECK_ROOM = "CMN_EVT_CHECK_ROOM";

// {code}: a room is still in play after a login; the lobby syncs the player back into it.
inline constexpr const char* LOBBY_EVT_REQUEST_ROOM_SYNC = "LOBBY_EVT_REQUEST_ROOM_SYNC";
// No room in play after the run's first login: the lobby enters the home lobby.
inline constexpr const char* LOBBY_EVT_ENTER_LOBBY_AUTO = "LOBBY_EVT_ENTER_LOBBY_AUTO";
// {callback}: back from a private room after a later login.
inline constexpr const char* LOBBY_EVT_GAME_BACK_TOLOBBY = "LOBBY_EVT_GAME_BACK_TOLOBBY";
// {dismiss}: a leave reply reports that the room in play was dismissed.
inline constexpr const char* LOBBY_EVT_GAME_CHECK_DISMISS = "LOBBY_EVT_GAME_CHECK_DISMISS";
// {data, callback}: back from a gold table after a later login.
inline constexpr const char* MATCH_EVT_BACK_RATE_FROM_GAME = "MATCH_EVT_BACK_RATE_FROM_GAME";
// The timed-match module checks whether the player is inside a running timed match.
inline constexpr const char* MATCH_EVT_CHECK_TIMERINFO = "MATCH_EVT_CHECK_TIMERINFO";

}  // namespace CMNEventConfig
