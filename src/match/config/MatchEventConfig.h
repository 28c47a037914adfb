#pragma once

// The match module's events that the lobby raises.
namespace MatchEventConfig {

// {enter, gameId}: the rated match of that game; `enter` false only asks for its online count.
inline constexpr const char* MATCH_EVT_ENTER_RATE_MATCH = "MATCH_EVT_ENTER_RATE_MATCH";
// {gameId}: the timed-match hall of that game.
inline constexpr const char* MATCH_EVT_ENTER_TIMER_MATCH = "MATCH_EVT_ENTER_TIMER_MATCH";

}  // namespace MatchEventConfig
