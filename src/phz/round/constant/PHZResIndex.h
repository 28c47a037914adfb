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
// The chi chooser: the give-down label on its plate and the marker of a triple that needs more.
inline constexpr const char* EATLAB_BG = "phz/game/eatcard/eatlab_bg.png";
inline constexpr const char* XIAHUO_LAB = "phz/game/eatcard/xiahuo_lab.png";
inline constexpr const char* EAT_SELECT_POINT = "phz/game/eatcard/select_point.png";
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
// The layouts of the round's result and of the two final results (after RES_LAYOUT): named
// once, for the views that build them and for the table that decodes their pictures ahead.
inline constexpr const char* LAYOUT_SETTLEMENT = "layout_game_settlement_newmatch";
inline constexpr const char* LAYOUT_SETTLEMENT_SCORES = "layout_game_settlement_scores";
inline constexpr const char* LAYOUT_SETTLEMENT_BOX = "layout_game_settlement_box";
inline constexpr const char* LAYOUT_SIREN_RESULT = "layout_siren_result";
inline constexpr const char* LAYOUT_SIREN_WINNER = "layout_siren_result_winer";
inline constexpr const char* LAYOUT_SIREN_LOSER = "layout_siren_result_loser";
inline constexpr const char* LAYOUT_SIREN_POINT = "layout_siren_result_point";
inline constexpr const char* LAYOUT_RATE_RESULT = "layout_rate_result";
inline constexpr const char* LAYOUT_RATE_USER_WON = "layout_rate_useritem_won";
inline constexpr const char* LAYOUT_RATE_USER_LOSE = "layout_rate_useritem_lose";
inline constexpr const char* LAYOUT_RATE_INFO_WON = "layout_rate_infobox_won";
inline constexpr const char* LAYOUT_RATE_INFO_LOSE = "layout_rate_infobox_lose";

// The round result: the repeat-xing frames (0 to 11); the turned xing card plays "fanxing" of
// the action effects' skeleton.
inline constexpr const char* GAME_EFFECT_FANXING = "phz/game/effect/fanxing_%d.png";
// The table's own music, looping while the table stands, and its volume.
inline constexpr const char* AUDIO_GAME_BGM = "phz/sound/game_bg.mp3";
inline constexpr float PHZBGM_V = 1.f;
inline constexpr const char* AUDIO_ST_WIN = "phz/sound/st_win.mp3";
inline constexpr const char* AUDIO_ST_LOSE = "phz/sound/st_lose.mp3";

// The replay controls' button pictures.
inline constexpr const char* REPLAY_PAUSE = "phz/game/replay/replay_pause.png";
inline constexpr const char* REPLAY_PLAY = "phz/game/replay/replay_play.png";
inline constexpr const char* REAPLY_SPEED_05 = "phz/game/replay/replay_speed_05.png";
inline constexpr const char* REAPLY_SPEED_1 = "phz/game/replay/replay_speed_1.png";
inline constexpr const char* REAPLY_SPEED_2 = "phz/game/replay/replay_speed_2.png";
inline constexpr const char* REAPLY_SPEED_4 = "phz/game/replay/replay_speed_4.png";
inline constexpr const char* REPLAY_CARD_CLOSE = "phz/game/replay/replay_card_close.png";
inline constexpr const char* REPLAY_CARD_OPEN = "phz/game/replay/replay_card_open.png";

// Desk areas, choice bar, effects, emoji and the bars around the table.
inline constexpr const char* HUNUM_BG = "phz/game/info/hunum_bg.png";
inline constexpr const char* FNT_HUNUM = "phz/game/info/hunum.fnt";
inline constexpr const char* REPLAY_BOX_BG = "phz/game/info/replay_box_bg.png";
inline constexpr const char* GAME_XPEFFECT_JSON = "phz/game/effect/xpeffect.json";
inline constexpr const char* GAME_XPEFFECT_ATLAS = "phz/game/effect/xpeffect.atlas";
inline constexpr const char* GAME_TSXPEFFECT_JSON = "phz/game/effect/tsxpeffect.json";
inline constexpr const char* GAME_TSXPEFFECT_ATLAS = "phz/game/effect/tsxpeffect.atlas";
inline constexpr const char* GAME_EFFECT_SLWK_JSON = "phz/game/effect/slwk.json";
inline constexpr const char* GAME_EFFECT_SLWK_ATLAS = "phz/game/effect/slwk.atlas";
inline constexpr const char* GAME_EFFECT_TIANHU_JSON = "phz/game/effect/tianhu.json";
inline constexpr const char* GAME_EFFECT_TIANHU_ATLAS = "phz/game/effect/tianhu.atlas";
inline constexpr const char* GAME_EFFECT_DIHU_JSON = "phz/game/effect/dihu.json";
inline constexpr const char* GAME_EFFECT_DIHU_ATLAS = "phz/game/effect/dihu.atlas";
inline constexpr const char* GAME_HU_PARTICLE = "phz/game/effect/hu_spark.plist";
inline constexpr const char* PUTCARD_LINE = "phz/game/effect/putcard_line.png";
inline constexpr const char* PUTCARD_TIP = "phz/game/effect/putcard_tip.png";
inline constexpr const char* FINGER = "phz/game/effect/finger.png";
inline constexpr const char* EXPRESSION_JSON = "phz/game/emoji/expression.json";
inline constexpr const char* EXPRESSION_ATLAS = "phz/game/emoji/expression.atlas";
inline constexpr const char* EXP_SELF_JSON = "phz/game/emoji/exp_self.json";
inline constexpr const char* EXP_SELF_ATLAS = "phz/game/emoji/exp_self.atlas";
// The sound of an emoji, by its id.
inline constexpr const char* AUDIO_EXP = "phz/sound/emoji/exp_%d.mp3";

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
