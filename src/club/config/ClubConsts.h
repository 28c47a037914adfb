#pragma once

#include <array>
#include <cstdint>
#include <utility>

// The numbers, codes and texts that the club's records, controllers and screens share.
// The names keep the server protocol's spelling, odd ones included.
namespace clubConsts {

inline constexpr int QUERY_NUM = 20;
inline constexpr int DEFAULT_LIMIT_DAYS = 30;
// The standard library's INT_MAX is a macro, so the no-limit `makeTime` takes this name.
inline constexpr int64_t CLUB_INT_MAX = 2147483647;
inline constexpr int GOLD_ITEM_ID = 19;
inline constexpr int SCORE_ID = 2623;
inline constexpr int VB_ID = 108;
inline constexpr int PRIMARY_MONTH_CARD_ID = 12064;
inline constexpr int MIDDLE_MONTH_CARD_ID = 12065;
inline constexpr int SENIOR_MONTH_CARD_ID = 12066;
inline constexpr int PRIMARY_EXPERIENCE_MONTH_CARD_ID = 12067;
inline constexpr int MIDDLE_EXPERIENCE_MONTH_CARD_ID = 12068;
inline constexpr int SENIOR_EXPERIENCE_MONTH_CARD_ID = 12069;
inline constexpr int MONTH_CARD_CLUB_HINT_DAYS = 5;
inline constexpr int MONTH_CARD_INFO_HINT_DAYS = 3;

namespace RESULT {
inline constexpr int OK = 0;
inline constexpr int ERROR = 1;
}  // namespace RESULT

namespace CREATE_RESULT {
inline constexpr int OK = 0;
inline constexpr int UNKOWN = 1;
inline constexpr int PRIVILEGE_ERROR = 2;
inline constexpr int ARG_ERROR = 3;
inline constexpr int UNIQUE = 4;
inline constexpr int ILLEGAL_CHAR = 5;
inline constexpr int NUM_LIMIT_ERROR = 6;
inline constexpr int NAME_LENGTH_ERROR = 7;
inline constexpr int NO_MONTH_CARD = 9;
}  // namespace CREATE_RESULT

// Room status codes and their texts before the localiser has run over them; the formatted
// table is `errorRoomText` of ClubLocalize.
inline constexpr std::array<std::pair<int, const char*>, 14> ERROR_ROOM = {{
    {1014, "没有权限"},
    {1020, "积分不足"},
    {1030, "道具不足"},
    {1040, "支付失败"},
    {1130, "已经在${roomAlias}里面，不能同时进入多个${roomAlias}"},
    {1131, "创建${roomAlias}失败"},
    {1132, "${roomAlias}人数已满"},
    {1133, "${roomAlias}已关闭，无法加入${roomAlias}"},
    {1134, "游戏已开始，无法加入${roomAlias}"},
    {1135, "不在${roomAlias}里面"},
    {1136, "${roomAlias}不存在"},
    {1137, "您不是该${clubAlias}成员"},
    {1138, "您被禁止参加${clubAlias}牌局"},
    {1139, "抱歉您暂时无法进入该${roomAlias}，请寻找其他${roomAlias}进行游戏。"},
}};

namespace GAME {
inline constexpr const char* ZP = "phz";
inline constexpr const char* PK = "pdk";
inline constexpr const char* XQ = "xq";
inline constexpr const char* CS_MJ = "csmj";
inline constexpr const char* VX_HZ_MJ = "vxhzmj";
inline constexpr const char* VX_ZZ_MJ = "vxzzmj";
}  // namespace GAME

namespace CLUB_PRIVILEGE {
inline constexpr int MEMBER = 0;
inline constexpr int VICE_PRESIDENT = 1;
inline constexpr int PRESIDENT = 2;
inline constexpr int LEAGUE = 3;
inline constexpr int PARTNER = 4;
}  // namespace CLUB_PRIVILEGE

namespace PLAYER_STATUS {
inline constexpr int ONLINE = 1;
inline constexpr int OFFLINE = 2;
inline constexpr int PLAYING = 3;
}  // namespace PLAYER_STATUS

namespace DESK_STATUS {
inline constexpr int WAIT = 0;
inline constexpr int GAMING = 1;
}  // namespace DESK_STATUS

namespace PAYMENT_TYPE {
inline constexpr int AA = 10;
inline constexpr int BIG_WINNER = 20;
inline constexpr int OWNER = 30;
inline constexpr int CLUB_MONTH = 40;
}  // namespace PAYMENT_TYPE

namespace OPERATION_MODE {
inline constexpr int COST = 1;
inline constexpr int MONTH_CARD = 2;
}  // namespace OPERATION_MODE

namespace MONTH_CARD_LEVEL {
inline constexpr int PRIMARY = 1;
inline constexpr int MIDDLE = 2;
inline constexpr int SENIOR = 3;
}  // namespace MONTH_CARD_LEVEL

namespace CLUB_STATE {
inline constexpr int NORMAL = 0;
inline constexpr int BAN = 1;
inline constexpr int MONTH_CARD_EXPIRE = 2;
inline constexpr int DISMISS = 3;
inline constexpr int DELETE = 4;
}  // namespace CLUB_STATE

namespace CLUB_CAN_ENTER_RESULT {
inline constexpr int INVALID = -1;
inline constexpr int SUCCESS = 0;
inline constexpr int EXPIRE_WITH_NOT_OWNER = 1;
inline constexpr int EXPIRE_WITH_OWNER = 2;
inline constexpr int EXPIRE_WITH_OWNER_NO_MONTH_CARDS = 3;
inline constexpr int EXPIRE_WITH_OWNER_HAS_MONTH_CARDS = 4;
}  // namespace CLUB_CAN_ENTER_RESULT

// A push subject: the data field name of a push and the subject it is subscribed under.
struct Subject {
    const char* DFN;
    const char* SBJ;
};
namespace SUBJETS {
inline constexpr Subject DEKS_INFO{"deskInfo", "deskInfo"};
inline constexpr Subject CLUB_BRIEF{"clubBrief", "clubBrief"};
inline constexpr Subject PLAY_WAY{"playWay", "playWay"};
inline constexpr Subject CUSTOM_CONFIG{"customConfig", "customConfig"};
inline constexpr Subject JOIN_ASK{"joinAsk", "joinAsk"};
inline constexpr Subject PRIVILEGE{"privilege", "privilege"};
inline constexpr Subject MEMBER{"member", "member"};
}  // namespace SUBJETS

namespace PUSH_SUBJECT::METHOD {
inline constexpr const char* ADD = "$push";
inline constexpr const char* DELETE = "$pull";
inline constexpr const char* UPDATE = "$set";
}  // namespace PUSH_SUBJECT::METHOD

namespace VERIFY_CODE_TYPE {
inline constexpr int DISMISS = 0;
}  // namespace VERIFY_CODE_TYPE

namespace MB_RANK_SORT_FIELD {
inline constexpr const char* BIGWINNER = "bigWinner";
inline constexpr const char* COST = "cost";
inline constexpr const char* GAMECOUNT = "gameCount";
inline constexpr const char* NICK_NAME = "nickName";
inline constexpr const char* SCORE = "score";
}  // namespace MB_RANK_SORT_FIELD

struct PartnerTab {
    const char* NAME;
    int TYPE;
};
namespace PARTNER_TABS {
inline constexpr PartnerTab PARTNER{"成员", 0};
inline constexpr PartnerTab CHILD_PARTNER{"下级合伙人", 1};
inline constexpr PartnerTab MONTH_CARD_PARTNER{"合伙人", 2};
}  // namespace PARTNER_TABS

namespace FRIEND_TYPE {
inline constexpr int ALL = 0;
inline constexpr int HISTORY = 1;
}  // namespace FRIEND_TYPE

namespace FRIEND_STATE {
inline constexpr int OFFLINE = 0;
inline constexpr int ONLINE = 1;
inline constexpr int GAMING = 2;
}  // namespace FRIEND_STATE

namespace DOT_TYPE {
inline constexpr int LOBBY = 0;
inline constexpr int APPROVE = 1;
}  // namespace DOT_TYPE

}  // namespace clubConsts
