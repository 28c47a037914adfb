#pragma once

// The lobby's resource settings.
namespace LobbyResConfig {

inline constexpr const char* LOBBY_LAYOUT_PATH = "lobby.layout.";
// The lobby's texture folder.
inline constexpr const char* LOBBY_RES_ROOT = "lobby/";
// The mall's own pictures (the strike over an undiscounted price, the pay dialog's frames).
inline constexpr const char* LOBBY_MALL_PATH = "lobby/panel/mall/";
// The bold face of the lobby's texts: the bundled font (an empty name picks it).
inline constexpr const char* LOBBY_BOLD_FONT = "";
inline constexpr const char* COMMON_DEFAULTBOLD_FONT = "";
// The profile screens' pictures: the built-in heads and the WeChat head's stand-in.
inline constexpr const char* LOBBY_USERINFO_PATH = "lobby/panel/userInfo/";
inline constexpr const char* LOBBY_GAMES_NAME_PATH = "lobby/gamesName/";
inline constexpr const char* LOBBY_BACK_MUSIC = "lobby/sound/lobby_bg.mp3";
// The lobby's sound folder.
inline constexpr const char* LOBBY_MUSIC_PATH = "lobby/sound/";
inline constexpr const char* LOBBY_SHARE_IMAGE_NAME = "lobby_share.png";
// Scheme and host of the download site that share links point to (no trailing "/").
inline constexpr const char* LOBBY_SHARE_SITE_URL = "https://www.mirowa.example";

}  // namespace LobbyResConfig
