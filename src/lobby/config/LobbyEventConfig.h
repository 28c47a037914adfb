#pragma once

// The lobby's events that the games raise or answer. The games sit below the lobby, so these
// names are a header of their own that both see.
namespace LobbyEventConfig {

inline constexpr const char* LOBBY_EVT_ENTER_LOBBY_AUTO = "LOBBY_EVT_ENTER_LOBBY_AUTO";
// Data optional {callback}.
inline constexpr const char* LOBBY_EVT_GAME_BACK_TOLOBBY = "LOBBY_EVT_GAME_BACK_TOLOBBY";
inline constexpr const char* LOBBY_EVT_ENTERLOBBYROOM = "LOBBY_EVT_ENTERLOBBYROOM";
// {code}
inline constexpr const char* LOBBY_EVT_REQUEST_ROOM_SYNC = "LOBBY_EVT_REQUEST_ROOM_SYNC";
inline constexpr const char* LOBBY_EVT_GAME_INIT = "LOBBY_EVT_GAME_INIT";
// Data the ready flag.
inline constexpr const char* LOBBY_EVT_READYGAME = "LOBBY_EVT_READYGAME";
// {dismiss}
inline constexpr const char* LOBBY_EVT_GAME_CHECK_DISMISS = "LOBBY_EVT_GAME_CHECK_DISMISS";
// Data a replay id.
inline constexpr const char* LOBBY_EVT_REPLAY_GAME = "LOBBY_EVT_REPLAY_GAME";
// {room, playGUid}
inline constexpr const char* LOBBY_EVT_PLAYBACKROOMRESULT = "LOBBY_EVT_PLAYBACKROOMRESULT";
// Optional {mallRegion} (a number): the mall opens at that region, else at its default one.
inline constexpr const char* LOBBY_EVT_OPENSHOPPANEL = "LOBBY_EVT_OPENSHOPPANEL";
// No data: the current room's players have new locations.
inline constexpr const char* PLAYER_LOCATION = "PLAYER_LOCATION";
// The seat events of the current room; data a player record ({guid, ...}) or, for a join, the list
// of the players who sat down.
inline constexpr const char* PLAYER_JOIN = "PLAYER_JOIN";
inline constexpr const char* PLAYER_READY_STATUS = "PLAYER_READY_STATUS";
inline constexpr const char* PLAYER_OFFLINE_STATUS = "PLAYER_OFFLINE_STATUS";
inline constexpr const char* PLAYER_LEAVE = "PLAYER_LEAVE";
// {callback, keepPanel}
inline constexpr const char* LOBBY_EVT_ENTERLOBBY = "LOBBY_EVT_ENTERLOBBY";
// {callback, keepPanel, gameId}
inline constexpr const char* LOBBY_EVT_ENTER_GOLD_LOBBY = "LOBBY_EVT_ENTER_GOLD_LOBBY";
// Raised by that literal by the gold-lobby entry while the gold lobby runs.
inline constexpr const char* LOBBY_EVT_UPDATE_GOLD_BUTTON = "LOBBY_EVT_UPDATE_GOLD_BUTTON";
// {shareFuncType, data}
inline constexpr const char* LOBBY_EVT_SHARE = "LOBBY_EVT_SHARE";
inline constexpr const char* LOBBY_EVT_UPDATEUSERINFO_HEAD = "LOBBY_EVT_UPDATEUSERINFO_HEAD";
inline constexpr const char* LOBBY_EVT_OPENGPSPANEL = "LOBBY_EVT_OPENGPSPANEL";
// Optional callback token.
inline constexpr const char* LOBBY_EVT_PLAY_ENTER_ANIMATION = "LOBBY_EVT_PLAY_ENTER_ANIMATION";
inline constexpr const char* LOBBY_EVT_UPDATE_GT_BUTTON = "LOBBY_EVT_UPDATE_GT_BUTTON";
// The red dots of the lobby's buttons; no data.
inline constexpr const char* MAIL_SHOW_RED = "MAIL_SHOW_RED";
inline constexpr const char* MAIL_HIDE_RED = "MAIL_HIDE_RED";
inline constexpr const char* TASK_SHOW_RED = "TASK_SHOW_RED";
inline constexpr const char* TASK_HIDE_RED = "TASK_HIDE_RED";
inline constexpr const char* TASK_UPDATE_RED = "TASK_UPDATE_RED";
inline constexpr const char* ACT_SHOW_RED = "ACT_SHOW_RED";
inline constexpr const char* ACT_HIDE_RED = "ACT_HIDE_RED";
// {gameId}
inline constexpr const char* TASK_SKIP_REFUSH_UI = "TASK_SKIP_REFUSH_UI";
// {gameId, rateOnline, showRankRed}
inline constexpr const char* MATCH_EVT_RATE_ONLINE_CHANGE = "MATCH_EVT_RATE_ONLINE_CHANGE";
// {enter, gameId}
inline constexpr const char* MATCH_EVT_ENTER_RATE_MATCH = "MATCH_EVT_ENTER_RATE_MATCH";
// {gameId}
inline constexpr const char* MATCH_EVT_ENTER_TIMER_MATCH = "MATCH_EVT_ENTER_TIMER_MATCH";
inline constexpr const char* MATCH_EVT_ENTER_RATE_RANK = "MATCH_EVT_ENTER_RATE_RANK";

}  // namespace LobbyEventConfig
