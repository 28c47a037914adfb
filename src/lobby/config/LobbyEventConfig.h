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

}  // namespace LobbyEventConfig
