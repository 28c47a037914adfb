#pragma once

#include <string>

// Picture keys of the table. The keys that end in "%d" are patterns into which a card value
// (1 to 20) is formatted; "back" keys are the hidden card of that size. Atlas frames share one
// name space, named by file name, so every set's files carry their own prefix.
namespace phz::resIndex {

inline constexpr const char* HANDCARD = "phz/game/cards/%d.png";
inline constexpr const char* CARD = "phz/game/card_desk/desk_%d.png";
inline constexpr const char* CARD_DEFAULT = "phz/game/card_desk/desk_back.png";
inline constexpr const char* CARD_BACK = "phz/game/card_desk/desk_back.png";
inline constexpr const char* SHOWCARD = "phz/game/card_show/show_%d.png";
inline constexpr const char* SHOWCARD_BACK = "phz/game/card_show/show_back.png";
inline constexpr const char* EATCARD = "phz/game/card_eat/eat_%d.png";
inline constexpr const char* TINGCARD_MINI_BG = "phz/game/ting/tag_plate.png";
inline constexpr const char* TINGCARD_JIAN = "phz/game/ting/tag_jian.png";
inline constexpr const char* TINGCARD_BIG = "phz/game/ting/tag_da.png";
inline constexpr const char* TINGCARD_MORE = "phz/game/ting/tag_duo.png";
inline constexpr const char* HUMASK_48 = "phz/game/ting/hu_mask.png";
inline constexpr const char* HUTAG_33 = "phz/game/ting/hu_tag.png";
inline constexpr const char* XINGCARD_MASK = "phz/game/cardfx/xing_mask.png";
inline constexpr const char* BLUE_POINT_26 = "phz/game/cardfx/blue_point.png";
inline constexpr const char* CARDMASK_NOTEDGE = "phz/game/cardfx/key_mask.png";
inline constexpr const char* SHOWCARD_LIGHT = "phz/game/cardfx/show_light.png";
inline constexpr const char* SHOWCARD_DA = "phz/game/cardfx/show_da.png";
inline constexpr const char* SHOWCARD_MO = "phz/game/cardfx/show_mo.png";
inline constexpr const char* TINGCARD_HUTYPE_BG = "phz/game/cardfx/hu_type_bg.png";
inline constexpr const char* CARD_SKIRT = "phz/game/particle/card_skirt.plist";
inline constexpr const char* TTF_GENERAL1 = "";  // the bundled CJK system font

// Seats.
inline constexpr const char* DEFAULT_AWATAR = "phz/game/seat/avatar_default.png";
inline constexpr const char* COUNT_PROCESS = "phz/game/seat/count_ring.png";
inline constexpr const char* COUNT_POINT = "phz/game/seat/count_point.png";
inline constexpr const char* CIRCLE_INPLAYER = "phz/game/particle/circle_inplayer.plist";
inline constexpr const char* PLAYER_MY_LOCALTION = "phz/game/seat/location_my.png";
inline constexpr const char* PLAYER_OTHER_LOCALTION = "phz/game/seat/location_other.png";

// Folder prefix of the table's layout files.
inline constexpr const char* RES_LAYOUT = "phz.layout.";

// The picture of `value` in a pattern key.
inline std::string cardKey(const char* pattern, int value) {
    std::string key = pattern;
    const auto at = key.find("%d");
    if (at != std::string::npos) key.replace(at, 2, std::to_string(value));
    return key;
}

}  // namespace phz::resIndex
