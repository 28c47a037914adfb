#pragma once

// Event names of the match area that the games raise at their tables: the gold table's start,
// entry fee, tasks, rule and next game, and the timed match's start and end. The match area
// answers them, and the lobby's entries to the matches.
namespace MatchEventConfig {

// {callback}: the rated-game start banner, which runs the callback when it closes.
inline constexpr const char* MATCH_EVT_OPEN_RATE_GAME_START = "MATCH_EVT_OPEN_RATE_GAME_START";
// {data = the room's rateRoomInfo}: the entry fee the room charges.
inline constexpr const char* MATCH_EVT_SIGHUP_SHOW = "MATCH_EVT_SIGHUP_SHOW";
// No data: the match task panel of a rated-match room with tasks.
inline constexpr const char* MATCH_EVT_DISPLAY_TASK = "MATCH_EVT_DISPLAY_TASK";
// No data: the task-finished pop-up after a round's result.
inline constexpr const char* MATCH_EVT_IS_TASK_FINISH = "MATCH_EVT_IS_TASK_FINISH";
// {data = rateRoomInfo}: another game in the same match room.
inline constexpr const char* MATCH_EVT_AGAIN_RATE_GAME = "MATCH_EVT_AGAIN_RATE_GAME";
// {data = rateRoomInfo}: the rated room's rule panel.
inline constexpr const char* MATCH_EVT_OPEN_RATE_RULE = "MATCH_EVT_OPEN_RATE_RULE";
// {matchRoomDataId}: a timed-match game has started.
inline constexpr const char* MATCH_EVT_OPEN_TIMER_GAME_START = "MATCH_EVT_OPEN_TIMER_GAME_START";
// {data = the "room.finish" push}: a timed-match game is over.
inline constexpr const char* MATCH_EVT_OPEN_TIMER_END = "MATCH_EVT_OPEN_TIMER_END";

// {parent = the path of the node from the running scene}: the gold table's match task button
// is put into that node.
inline constexpr const char* MATCH_CREATE_TASK_BUTTON = "MATCH_CREATE_TASK_BUTTON";
// {matchRoomDataId, callback}: the timed match's desk info for the table's information line;
// the callback gets {types, rank, playerCount, rankAtTable, name}.
inline constexpr const char* MATCH_EVT_GET_TIMER_INFO = "MATCH_EVT_GET_TIMER_INFO";

// {enter, gameId}: the rated match of that game; `enter` false only asks for its online count.
inline constexpr const char* MATCH_EVT_ENTER_RATE_MATCH = "MATCH_EVT_ENTER_RATE_MATCH";
// {gameId}: the timed-match hall of that game.
inline constexpr const char* MATCH_EVT_ENTER_TIMER_MATCH = "MATCH_EVT_ENTER_TIMER_MATCH";

}  // namespace MatchEventConfig
