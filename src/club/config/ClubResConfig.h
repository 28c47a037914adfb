#pragma once

#include "engine/core/Color3B.h"
#include "engine/core/Size.h"

// The club area's resource roots, fonts, colours and rule-item geometry.
namespace clubRes {

inline constexpr const char* CLUB_RES_ROOT = "club/";
// Screens load CLUB_LAYOUT_PATH + "layout_" + the screen's name.
inline constexpr const char* CLUB_LAYOUT_PATH = "club/layout/";
inline constexpr const char* CLUB_TTF_FONT = "font/font.ttf";
inline constexpr eng::Color3B CLUB_BUTTON_PRESSED_COLOR{128, 128, 128};
inline constexpr eng::Color3B CLUB_RULE_ITEM_TITLE_COLOR{182, 129, 85};
inline constexpr eng::Size CLUB_RULE_ITEM_CELL_SIZE{0, 80};
inline constexpr eng::Color3B CLUB_RULE_ITEM_RADIO_TEXT_SELECTED_COLOR{210, 82, 26};
inline constexpr eng::Color3B CLUB_RULE_ITEM_RADIO_TEXT_UNSELECTED_COLOR{182, 129, 85};
inline constexpr float CLUB_TOUCH_MOVED_CANCEL_DISTANCE = 6;
inline constexpr eng::Color3B CLUB_RULE_ITEM_TEXT_COLOR{210, 82, 26};
inline constexpr float CLUB_RULE_ITEM_OFFSET_X = 150;
// Passed with the loading mask by club requests; the mask shows no text.
inline constexpr const char* CLUB_SHOW_LOADING_TEXT = "正在请求数据";
inline constexpr float CLUB_MEMBER_INFO_RANK_OFFSET_X = -200;

}  // namespace clubRes
