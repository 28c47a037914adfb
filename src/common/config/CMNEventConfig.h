#pragma once

#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"

// Event names of the common area, and the lobby and match events that the common controllers
// raise for those areas (the lobby's names come from its own event header).
namespace CMNEventConfig {

// {isFirst}: after every accepted login, once the current user and the saved record are in place.
inline constexpr const char* CMN_EVT_LOGINSUCESS = "CMN_EVT_LOGINSUCESS";
// No data: the run's first automatic lobby entry after the first login is in place.
inline constexpr const char* CMN_EVT_FIRSTLOGIN = "CMN_EVT_FIRSTLOGIN";
// {callback}: one location fix for the caller.
inline constexpr const char* CMN_EVT_ONCELOCATION = "CMN_EVT_ONCELOCATION";
// {tableType, callback}: answered with {id, tableType}, the worn table cloth of that type.
inline constexpr const char* CMN_ATTIRED_GET_DESKINFO = "CMN_ATTIRED_GET_DESKINFO";
// No data: the player takes the WeChat head as the worn head.
inline constexpr const char* CMN_ATTIRED_USE_WECHAT = "CMN_ATTIRED_USE_WECHAT";
// {callback}: whether the player is still in a room; the callback gets the playing-rooms reply.
inline constexpr const char* CMN_EVT_CHECK_ROOM = "CMN_EVT_CHECK_ROOM";
// The club screens' play way notice for the marquee: {clubId, playWayId, content}, or no data
// when no play way is selected.
inline constexpr const char* CMN_EVT_CLUBBROADPUSH = "CMN_EVT_CLUBBROADPUSH";

// A room still in play after a login ({code}: the lobby syncs the player back into it); no room
// in play after the run's first login (the home lobby); back from a private room after a later
// login ({callback}); a leave reply reporting that the room in play was dismissed ({dismiss}).
using LobbyEventConfig::LOBBY_EVT_ENTER_LOBBY_AUTO;
using LobbyEventConfig::LOBBY_EVT_GAME_BACK_TOLOBBY;
using LobbyEventConfig::LOBBY_EVT_GAME_CHECK_DISMISS;
using LobbyEventConfig::LOBBY_EVT_REQUEST_ROOM_SYNC;
// {data, callback}: back from a gold table after a later login; whether the player is inside a
// running timed match.
using MatchEventConfig::MATCH_EVT_BACK_RATE_FROM_GAME;
using MatchEventConfig::MATCH_EVT_CHECK_TIMERINFO;

}  // namespace CMNEventConfig
