/*
 * Supplies the resource paths from which the ting panels and the final result screens are dressed.
 * It extends the namespace that PHZResIndex.h also fills, so a name used there cannot be defined
 * again here. The gold-table keys form a grid: the first WON or LOSE picks the screen's theme, and
 * a later WON, PING or LOSE picks the outcome shown. The private-room rank badge is a pattern and
 * needs its number filled in before loading: cardKey(SIREN_RANK_TAG, 2) gives
 * "phz/game/siren/rank_2.png".
 */
#pragma once

// Picture and sound keys of the ting panels and the two final result screens.
namespace phz::resIndex {

// Ting panels.
inline constexpr const char* TING_PANEL_BG = "phz/game/ting/ting_panel_bg.png";
inline constexpr const char* TING_LAB_BG = "phz/game/ting/ting_lab_bg.png";
inline constexpr const char* NOTHU_BG = "phz/game/ting/nothu_bg.png";

// Gold-table result: the won theme, the other theme, and the pictures both share.
inline constexpr const char* RATE_WON_FATEMAN = "phz/game/rate/won_fateman.png";
inline constexpr const char* RATE_LOSE_FATEMAN = "phz/game/rate/lose_fateman.png";
// Three outcomes in each of two themes. RATE_WON_LOSETIP is the lose tip drawn for the won theme,
// while RATE_LOSE_WONTIP is the won tip for the other one.
inline constexpr const char* RATE_WON_WONTIP = "phz/game/rate/won_tip_won.png";
inline constexpr const char* RATE_WON_PINGTIP = "phz/game/rate/won_tip_ping.png";
inline constexpr const char* RATE_WON_LOSETIP = "phz/game/rate/won_tip_lose.png";
inline constexpr const char* RATE_LOSE_WONTIP = "phz/game/rate/lose_tip_won.png";
inline constexpr const char* RATE_LOSE_PINGTIP = "phz/game/rate/lose_tip_ping.png";
inline constexpr const char* RATE_LOSE_LOSETIP = "phz/game/rate/lose_tip_lose.png";
// The same grid of theme and outcome as the tips, for the big pictures.
inline constexpr const char* RATE_WON_BIGWON = "phz/game/rate/won_big_won.png";
inline constexpr const char* RATE_WON_BIGPING = "phz/game/rate/won_big_ping.png";
inline constexpr const char* RATE_WON_BIGLOSE = "phz/game/rate/won_big_lose.png";
inline constexpr const char* RATE_LOSE_BIGWON = "phz/game/rate/lose_big_won.png";
inline constexpr const char* RATE_LOSE_BIGPING = "phz/game/rate/lose_big_ping.png";
inline constexpr const char* RATE_LOSE_BIGLOSE = "phz/game/rate/lose_big_lose.png";
// One picture per seat position (self, right, top, left) in each theme; a view has to choose by
// both.
inline constexpr const char* RATE_WON_CRADBOX_LOGSELF = "phz/game/rate/won_seat_self.png";
inline constexpr const char* RATE_WON_CRADBOX_LOGRIGHT = "phz/game/rate/won_seat_right.png";
inline constexpr const char* RATE_WON_CRADBOX_LOGTOP = "phz/game/rate/won_seat_top.png";
inline constexpr const char* RATE_WON_CRADBOX_LOGLEFT = "phz/game/rate/won_seat_left.png";
inline constexpr const char* RATE_LOSE_CRADBOX_LOGSELF = "phz/game/rate/lose_seat_self.png";
inline constexpr const char* RATE_LOSE_CRADBOX_LOGRIGHT = "phz/game/rate/lose_seat_right.png";
inline constexpr const char* RATE_LOSE_CRADBOX_LOGTOP = "phz/game/rate/lose_seat_top.png";
inline constexpr const char* RATE_LOSE_CRADBOX_LOGLEFT = "phz/game/rate/lose_seat_left.png";
// The seat pictures of the rows carry no theme, so the seat position alone selects one.
inline constexpr const char* RATE_USERBOX_LOGSELF = "phz/game/rate/row_seat_self.png";
inline constexpr const char* RATE_USERBOX_LOGRIGHT = "phz/game/rate/row_seat_right.png";
inline constexpr const char* RATE_USERBOX_LOGTOP = "phz/game/rate/row_seat_top.png";
inline constexpr const char* RATE_USERBOX_LOGLEFT = "phz/game/rate/row_seat_left.png";
// The row background depends on the theme only, not on the outcome.
inline constexpr const char* RATE_WON_INFO_BG = "phz/game/rate/won_row_selected.png";
inline constexpr const char* RATE_LOSE_INFO_BG = "phz/game/rate/lose_row_selected.png";
// Twelve pictures: two themes, three outcomes, on and off. For example, a selected draw in the won
// theme is RATE_WON_PING_SELECTED, "won_row_ping_on.png".
inline constexpr const char* RATE_WON_WON_SELECTED = "phz/game/rate/won_row_won_on.png";
inline constexpr const char* RATE_WON_WON_UNSELECTED = "phz/game/rate/won_row_won_off.png";
inline constexpr const char* RATE_WON_PING_SELECTED = "phz/game/rate/won_row_ping_on.png";
inline constexpr const char* RATE_WON_PING_UNSELECTED = "phz/game/rate/won_row_ping_off.png";
// The lose outcome ends in SELECT and UNSELECT, where won and ping end in SELECTED and UNSELECTED;
// the files keep the same _on and _off endings throughout.
inline constexpr const char* RATE_WON_LOSE_SELECT = "phz/game/rate/won_row_lose_on.png";
inline constexpr const char* RATE_WON_LOSE_UNSELECT = "phz/game/rate/won_row_lose_off.png";
inline constexpr const char* RATE_LOSE_WON_SELECTED = "phz/game/rate/lose_row_won_on.png";
inline constexpr const char* RATE_LOSE_WON_UNSELECTED = "phz/game/rate/lose_row_won_off.png";
inline constexpr const char* RATE_LOSE_PING_SELECTED = "phz/game/rate/lose_row_ping_on.png";
inline constexpr const char* RATE_LOSE_PING_UNSELECTED = "phz/game/rate/lose_row_ping_off.png";
inline constexpr const char* RATE_LOSE_LOSE_SELECT = "phz/game/rate/lose_row_lose_on.png";
inline constexpr const char* RATE_LOSE_LOSE_UNSELECT = "phz/game/rate/lose_row_lose_off.png";

// Private-room final result: the rank badge pattern takes the rank (1 to 4).
inline constexpr const char* SIREN_RANK_TAG = "phz/game/siren/rank_%d.png";
// Separate sounds from AUDIO_ST_WIN and AUDIO_ST_LOSE in PHZResIndex.h, which name st_win.mp3 and
// st_lose.mp3.
inline constexpr const char* AUDIO_RESULT_WIN = "phz/sound/result_win.mp3";
inline constexpr const char* AUDIO_RESULT_LOSE = "phz/sound/result_lose.mp3";

}  // namespace phz::resIndex
