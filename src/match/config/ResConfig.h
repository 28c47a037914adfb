#pragma once

// The match area's resource folders (under the packaged and hot-update search paths).
namespace match::ResConfig {
inline constexpr const char* MATCH_LAYOUT_PATH = "match/layout/";
inline constexpr const char* MATCH_RES_ROOT = "match/";
inline constexpr const char* MATCH_FNT_FONT = "match/fnt/";
inline constexpr const char* MATCH_GAME_PATH = "match/gamename/";
inline constexpr const char* MATCH_MUSIC_PATH = "match/sound/";
inline constexpr const char* MATCH_TIMER_RES = "match/timer/";
}  // namespace match::ResConfig
