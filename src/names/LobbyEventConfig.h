#pragma once

#include "names/MatchEventConfig.h"

// The lobby's events that the games raise or answer. The games sit below the lobby, so these
// names are a header of their own that both see.
namespace LobbyEventConfig {

inline constexpr const char* LOBBY_EVT_ENTER_LOBBY_AUTO = "LOBBY_EVT_ENTER_LOBBY_AUTO";
// {callback, keepPanel}: the private-room lobby; the callback runs once it is shown.
inline constexpr const char* LOBBY_EVT_ENTERLOBBY = "LOBBY_EVT_ENTERLOBBY";
// {callback, keepPanel, gameId}: the gold lobby.
inline constexpr const char* LOBBY_EVT_ENTER_GOLD_LOBBY = "LOBBY_EVT_ENTER_GOLD_LOBBY";
// Data optional {callback}.
inline constexpr const char* LOBBY_EVT_GAME_BACK_TOLOBBY = "LOBBY_EVT_GAME_BACK_TOLOBBY";
// {callback, gameId}: back from a gold table or a timed match.
inline constexpr const char* LOBBY_EVT_GAME_BACK_TO_GOLD_LOBBY = "LOBBY_EVT_GAME_BACK_TO_GOLD_LOBBY";
inline constexpr const char* LOBBY_EVT_GAME_BACK_TO_TIMER_LOBBY = "LOBBY_EVT_GAME_BACK_TO_TIMER_LOBBY";
// A join or create reply, or a room record; without data the waiting room or the club's dialogs.
inline constexpr const char* LOBBY_EVT_ENTERLOBBYROOM = "LOBBY_EVT_ENTERLOBBYROOM";
// {code}
inline constexpr const char* LOBBY_EVT_REQUEST_ROOM_SYNC = "LOBBY_EVT_REQUEST_ROOM_SYNC";
inline constexpr const char* LOBBY_EVT_GAME_INIT = "LOBBY_EVT_GAME_INIT";
// Data the ready flag.
inline constexpr const char* LOBBY_EVT_READYGAME = "LOBBY_EVT_READYGAME";
inline constexpr const char* LOBBY_EVT_LEAVEROOM = "LOBBY_EVT_LEAVEROOM";
inline constexpr const char* LOBBY_EVT_OPENGPSPANEL = "LOBBY_EVT_OPENGPSPANEL";
inline constexpr const char* LOBBY_EVT_OPENROOMRESULT = "LOBBY_EVT_OPENROOMRESULT";
// Optional {dismiss}.
inline constexpr const char* LOBBY_EVT_GAME_CHECK_DISMISS = "LOBBY_EVT_GAME_CHECK_DISMISS";
// The current room's record: a player who is not the creator left a room that goes on.
inline constexpr const char* LOBBY_EVT_LEAVEROOM_NOT_CREATOR = "LOBBY_EVT_LEAVEROOM_NOT_CREATOR";
// The current room's record: a leave ended the room.
inline constexpr const char* LOBBY_EVT_ROOMDISMISS = "LOBBY_EVT_ROOMDISMISS";
// Data a replay id.
inline constexpr const char* LOBBY_EVT_REPLAY_GAME = "LOBBY_EVT_REPLAY_GAME";
// {replayId, record}
inline constexpr const char* LOBBY_EVT_REPLAY_GAME_BY_RECORD = "LOBBY_EVT_REPLAY_GAME_BY_RECORD";
// {room, playGUid}
inline constexpr const char* LOBBY_EVT_PLAYBACKROOMRESULT = "LOBBY_EVT_PLAYBACKROOMRESULT";
// Optional {mallRegion} (a number): the mall opens at that region, else at its default one.
inline constexpr const char* LOBBY_EVT_OPENSHOPPANEL = "LOBBY_EVT_OPENSHOPPANEL";
// {goodsInfo, callback}
inline constexpr const char* LOBBY_EVT_BUY_GOODS = "LOBBY_EVT_BUY_GOODS";
// {gainItemId}: goods priced in an item were delivered.
inline constexpr const char* LOBBY_EVT_BUY_GOODS_OK = "LOBBY_EVT_BUY_GOODS_OK";
// Followed by a goods' mall id, no data: that goods' limit, discount or record changed.
inline constexpr const char* MALL_GOODS_UPDATE = "LOBBY_EVT_MALL_GOODS_UPDATE_";
// {shareFuncType, data}
inline constexpr const char* LOBBY_EVT_SHARE = "LOBBY_EVT_SHARE";
inline constexpr const char* LOBBY_EVT_OPENBINDPHONE = "LOBBY_EVT_OPENBINDPHONE";
// Optional {isSync}.
inline constexpr const char* LOBBY_EVT_WECAHT_BIND = "LOBBY_EVT_WECAHT_BIND";
// The register panel closed.
inline constexpr const char* LOBBY_EVT_REGISTER_CLOSE = "LOBBY_EVT_REGISTER_CLOSE";
// Dispatched by this very text: the gold lobby redraws the selected game's button.
inline constexpr const char* LOBBY_EVT_UPDATE_GOLD_BUTTON = "LOBBY_EVT_UPDATE_GOLD_BUTTON";

// Raised by the private-room controller with RoomPlayerData: one player, a list for
// PLAYER_JOIN, nothing for PLAYER_LOCATION (the current room's players have new locations).
inline constexpr const char* PLAYER_READY_STATUS = "PLAYER_READY_STATUS";
inline constexpr const char* PLAYER_OFFLINE_STATUS = "PLAYER_OFFLINE_STATUS";
inline constexpr const char* PLAYER_JOIN = "PLAYER_JOIN";
inline constexpr const char* PLAYER_LEAVE = "PLAYER_LEAVE";
inline constexpr const char* PLAYER_LOCATION = "PLAYER_LOCATION";
inline constexpr const char* LOBBY_EVT_UPDATEUSERINFO_HEAD = "LOBBY_EVT_UPDATEUSERINFO_HEAD";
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
// The match area's names the lobby raises and hears.
using MatchEventConfig::MATCH_EVT_ENTER_RATE_MATCH;
using MatchEventConfig::MATCH_EVT_ENTER_RATE_RANK;
using MatchEventConfig::MATCH_EVT_ENTER_TIMER_MATCH;
using MatchEventConfig::MATCH_EVT_RATE_ONLINE_CHANGE;

// Heard by the waiting room while it is open: redraw the seats and distances (after a
// join refreshed the room), the buttons (after a sit-down); heard by the proposer's vote
// panel: redraw every player's choice.
inline constexpr const char* ROOM_PANEL_UPDATE_UI = "ROOM_PANEL_UPDATE_UI";
inline constexpr const char* ROOM_PANEL_UPDATE_BTN = "ROOM_PANEL_UPDATE_BTN";
inline constexpr const char* ROOM_VOTE_UPDATE = "ROOM_VOTE_UPDATE";

// The daily tasks.
// {sharePlatType, shareFuncType}
inline constexpr const char* TASK_FINISH_SHARE = "TASK_FINISH_SHARE";
inline constexpr const char* TASK_SHARE_FAILURE = "TASK_SHARE_FAILURE";
// Optional {request}.
inline constexpr const char* TASK_RECEIVE_AWARDS = "TASK_RECEIVE_AWARDS";
// {taskData, hasAD}: an open task panel redraws its rows.
inline constexpr const char* TASK_UPDATE_TASK_PANEL = "TASK_UPDATE_TASK_PANEL";
inline constexpr const char* TASK_CLOSE_AWARD_PANEL = "TASK_CLOSE_AWARD_PANEL";

// The player's name, sex or bindings changed; no data.
inline constexpr const char* LOBBY_EVT_UPDATEUSERINFO = "LOBBY_EVT_UPDATEUSERINFO";
// New gold-transfer offers or a transfer done; an open transfer panel redraws.
inline constexpr const char* LOBBY_EVT_UPDATE_GOLD_TRANSFER_INFO = "LOBBY_EVT_UPDATE_GOLD_TRANSFER_INFO";

}  // namespace LobbyEventConfig
