#pragma once

#include <string>

// Picture keys of the table. The keys that end in "%d" are patterns into which a card value
// (1 to 20) is formatted; "back" keys are the hidden card of that size.
namespace phz::resIndex {

inline constexpr const char* HANDCARD = "phz/game/cards/%d.png";
inline constexpr const char* CARD = "phz/game/card_desk/%d.png";
inline constexpr const char* CARD_DEFAULT = "phz/game/card_desk/back.png";
inline constexpr const char* CARD_BACK = "phz/game/card_desk/back.png";
inline constexpr const char* SHOWCARD = "phz/game/card_show/%d.png";
inline constexpr const char* SHOWCARD_BACK = "phz/game/card_show/back.png";
inline constexpr const char* EATCARD = "phz/game/card_eat/%d.png";
inline constexpr const char* TINGCARD_MINI_BG = "phz/game/ting/tag_plate.png";
inline constexpr const char* TINGCARD_JIAN = "phz/game/ting/tag_jian.png";
inline constexpr const char* TINGCARD_BIG = "phz/game/ting/tag_da.png";
inline constexpr const char* TINGCARD_MORE = "phz/game/ting/tag_duo.png";
inline constexpr const char* HUMASK_48 = "phz/game/ting/hu_mask.png";

// The folders of the spoken voice lines, one per voice language.
inline constexpr const char* AUDIO_DIALECT_DIR = "phz/sound/dialect";
inline constexpr const char* AUDIO_MANDARIN_DIR = "phz/sound/mandarin";

// The picture of `value` in a pattern key.
inline std::string cardKey(const char* pattern, int value) {
    std::string key = pattern;
    const auto at = key.find("%d");
    if (at != std::string::npos) key.replace(at, 2, std::to_string(value));
    return key;
}

}  // namespace phz::resIndex
