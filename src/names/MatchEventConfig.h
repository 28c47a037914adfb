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

// {gameId}: the rated leader board of that game.
inline constexpr const char* MATCH_EVT_ENTER_RATE_RANK = "MATCH_EVT_ENTER_RATE_RANK";
// {data = rateRoomInfo, callback}: back from a gold table to the rated lobby over the gold lobby.
inline constexpr const char* MATCH_EVT_BACK_RATE_FROM_GAME = "MATCH_EVT_BACK_RATE_FROM_GAME";
// {rates = base scores in order of preference, gameId}: a rated room of one of those scores.
inline constexpr const char* MATCH_EVT_ENTER_GAME_ROOM = "MATCH_EVT_ENTER_GAME_ROOM";
// {gameId, rateOnline, showRankRed}: a rated match was loaded or refreshed.
inline constexpr const char* MATCH_EVT_RATE_ONLINE_CHANGE = "MATCH_EVT_RATE_ONLINE_CHANGE";
// No data: a table request failed; the rated waiting screen closes.
inline constexpr const char* MATCH_EVT_DISPATCH_ERROR = "MATCH_EVT_DISPATCH_ERROR";
// {status}: the match task button's animation.
inline constexpr const char* MATCH_OPEN_TASK_BTN_ANIMATION = "MATCH_OPEN_TASK_BTN_ANIMATION";
// {gameId} or {matchRoomDataId}: back to the timed-match hall.
inline constexpr const char* MATCH_EVT_BACK_TIMER_FROM_GAME = "MATCH_EVT_BACK_TIMER_FROM_GAME";
// No data: whether the player is inside a running timed match.
inline constexpr const char* MATCH_EVT_CHECK_TIMERINFO = "MATCH_EVT_CHECK_TIMERINFO";
// No data: the timed-match rooms' player counts changed.
inline constexpr const char* MATCH_EVT_TIMER_UPDATE_PEOPLENUM = "MATCH_EVT_TIMER_UPDATE_PEOPLENUM";
// The leader board now shown (it is not routed: the board screen redraws).
inline constexpr const char* RATE_RANK_DATE_UPDATE = "RATE_RANK_DATE_UPDATE";

}  // namespace MatchEventConfig
