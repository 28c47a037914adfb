#pragma once

#include <optional>
#include <string>

// Enumerations shared by the round engine, the records and the table views.
// Members marked "server" carry the codes of the room protocol; the others are client values
// that only need to differ within their enumeration.
namespace phz::enums {

namespace DECISION_TYPE {
inline constexpr int MOCARD = 1;   // server
inline constexpr int PUTCARD = 2;  // server
inline constexpr int DISCARD = 3;  // server
inline constexpr int EAT = 4;
inline constexpr int BUMP = 5;
inline constexpr int OPEN_GEST_H = 6;
inline constexpr int OPEN_GEST_D_F = 7;
inline constexpr int OPEN_GEST_D_B = 8;
inline constexpr int LCARDSTODES = 9;  // server; outside both runs below
inline constexpr int SWEEP = 10;
inline constexpr int SWEEP_PASS = 11;
inline constexpr int SWEEP_ALL_H = 12;
inline constexpr int SWEEP_ALL_D = 13;
inline constexpr int CHONGZHAO = 14;     // server
inline constexpr int HU = 15;            // server
inline constexpr int HUDIRECT = 16;      // server
inline constexpr int HUANGZHUANG = 17;   // server
inline constexpr int DANGDI_START = 18;  // server
inline constexpr int DANGDI_END = 19;    // server
inline constexpr int ADDSCORE = 20;      // server

// The rules test whole runs by range: BUMP..OPEN_GEST_D_B and SWEEP..SWEEP_ALL_D.
static_assert(OPEN_GEST_H == BUMP + 1 && OPEN_GEST_D_F == BUMP + 2 && OPEN_GEST_D_B == BUMP + 3);
static_assert(SWEEP_PASS == SWEEP + 1 && SWEEP_ALL_H == SWEEP + 2 && SWEEP_ALL_D == SWEEP + 3);
}  // namespace DECISION_TYPE

namespace HUSUBTYPE {
inline constexpr int DIANPAO = 1;  // server: won on another player's card
inline constexpr int ZIMO = 3;
inline constexpr int SLWK = 4;
inline constexpr int TIANHU = 5;
inline constexpr int DIHU = 6;
// A hu without sub types counts as this one.
inline constexpr int DEFAULT = 1;
}  // namespace HUSUBTYPE

namespace GAME_TYPE {
inline constexpr int RATE = 1;
inline constexpr int BATTLE = 2;
inline constexpr int TIME_MATCH = 3;
}  // namespace GAME_TYPE

// The room kinds of the common enumerations that the table mode is derived from, mirrored here
// because the rules library stands on its own: a room's `type`, and the `type` of a match room's
// configuration. Server codes; a gold-table room is the rated-match room type 4.
namespace ROOM_TYPE {
inline constexpr int PRIVATE = 1;  // server
inline constexpr int MATCH = 3;    // server
inline constexpr int MIX = 4;      // server
}  // namespace ROOM_TYPE

namespace MATCH_TYPE {
inline constexpr int GOLD = 1;   // server
inline constexpr int TIMER = 2;  // server
}  // namespace MATCH_TYPE

// The table mode of a room type and its configuration's type (any private-room kind for a private
// room); nothing for a pair that has no mode.
std::optional<int> CONVERTO_GAME_TYPE(int roomType, int configType);

// Who pays for a private room, as its configuration's `paymentType` says.
namespace PAYMENT_TYPE {
inline constexpr int AA = 10;
inline constexpr int BIG_WINNER = 20;
inline constexpr int OWNER = 30;
inline constexpr int CLUB_MONTH = 40;
}  // namespace PAYMENT_TYPE

// The label of a payment type; "AA" for a type without one.
std::string PAYMENT_TYPE_CN(int paymentType);

namespace CARD_SHOWTYPE {
inline constexpr int SHOW_ALL = 1;
inline constexpr int BACK_ALL = 2;
inline constexpr int ONLYSELF = 3;
inline constexpr int SHOW1_ONLY = 4;
inline constexpr int SHOW1_ONLY_SELF = 5;
}  // namespace CARD_SHOWTYPE

namespace RESULT_STATUS {
inline constexpr int BIG_RESULT = 5;  // server
inline constexpr int ROOMOVER = 6;    // server
}  // namespace RESULT_STATUS

namespace ROOM_STATUS {
inline constexpr int GAMEEND = 3;  // server
inline constexpr int ROOMEND = 4;  // server
}  // namespace ROOM_STATUS

namespace PLAYER_STATUS {
inline constexpr int WAIT = 1;  // server
}  // namespace PLAYER_STATUS

// The decision time that means a turn without limit.
inline constexpr int INT32_INF = 2147483647;

namespace TING_STATUS {
inline constexpr int NOTHING = 0;
inline constexpr int NORMAL = 1;
inline constexpr int DUO = 2;
inline constexpr int DA = 3;
inline constexpr int JIAN = 4;
}  // namespace TING_STATUS

namespace SHOWCARD_TAG {
inline constexpr int NOTHING = 0;
inline constexpr int MO = 1;
inline constexpr int DA = 2;
}  // namespace SHOWCARD_TAG

namespace XING_TYPE {
inline constexpr int SHANGXING = 1;  // server bit flags
inline constexpr int XIAXING = 2;
inline constexpr int ZONGXING = 4;
}  // namespace XING_TYPE

namespace EMOJI_TYPE {
inline constexpr int OTHER = 1;  // server
inline constexpr int SELF = 2;   // server
}  // namespace EMOJI_TYPE

namespace EXPRESSION {
inline constexpr int ZHADAN = 1;
inline constexpr int QINWEN = 2;
inline constexpr int XIANHUA = 3;
inline constexpr int QIAODA = 4;
inline constexpr int FUN = 5;
inline constexpr int ANGRY = 6;
inline constexpr int SAD = 7;
inline constexpr int HURRYUP = 8;
}  // namespace EXPRESSION

// Emoji ids of the server's emoji configuration: thrown ones 1, 2, 5, 6; moods 3, 4, 7, 8.
int EXPRESSION_TO_ID(int expression);  // 0 for an unknown expression
int IDTOEXPRESSION(int emojiId);       // 0 for an unknown id

}  // namespace phz::enums

namespace phz::enums {
// A whole number as Chinese numerals ("三", "十二"); numbers outside 0..99 as digits.
std::string NUM_CN(int number);
}  // namespace phz::enums
