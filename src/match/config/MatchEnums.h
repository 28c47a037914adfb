#pragma once

#include <optional>
#include <string>
#include <string_view>

// The constants every match screen and record shares: the game keys with their client game ids,
// scene ids, names and logos, and the kinds of boards, states, fees, sections, rounds, notices
// and awards. The scene ids and the rated match's `types` are values the server matches on.
namespace MatchEnums {

namespace MatchGame {
inline constexpr const char* PHZ = "phz";
inline constexpr const char* PDK = "pdk";
inline constexpr const char* VXHZMJ = "vxhzmj";
inline constexpr const char* MJ = "vxhzmj";  // the same key under a second name
inline constexpr const char* QNMJ = "vxzzmj";
}  // namespace MatchGame

// Client game id to game key; nothing for a game without a match.
std::optional<std::string> MatchGameGroup(int clientGameId);
// Game key to client game id.
std::optional<int> MatchIDGroup(std::string_view gameKey);
// Game key of a timed match to client game id (every mahjong kind is the mahjong id).
std::optional<int> matchIdChangeInt(std::string_view gameKey);
// Game key to the scene id the server matches on.
std::optional<std::string> MatchGameGroupScene(std::string_view gameKey);
// Game key to its shown name.
std::optional<std::string> MatchGameName(std::string_view gameKey);
// Client game id to its logo image under the game-name folder.
std::optional<std::string> GameNameRes(int clientGameId);

namespace MatchScene {
inline constexpr const char* PHZ_RATE_SCENE = "gameId_101_xxc";
}

namespace RateRankType {
inline constexpr int DAY = 1;
inline constexpr int TOTAL = 2;
}  // namespace RateRankType

namespace RoomGameType {
inline constexpr int RATE_MATCH = 4;
}

// Where reward icons fly to at the table; `kuan` for screens wider than 1.95 times their height.
struct PlayerPos {
    float x;
    float y;
};
std::optional<PlayerPos> playerPos(std::string_view gameKey, bool kuan);

namespace PLAYER_STATUS {
inline constexpr int UNSIGNUP = 0;
inline constexpr int SIGNUP = 1;
inline constexpr int GAMEING = 2;
inline constexpr int UPGRADE = 3;
inline constexpr int OUT = 4;
inline constexpr int FINISH = 5;
inline constexpr int PLAYED = 6;
inline constexpr int RELIVE = 7;
inline constexpr int LOSE = 8;
}  // namespace PLAYER_STATUS

namespace SERVER_STATUS {
inline constexpr int UNSIGNUP = 0;
inline constexpr int GAMEING = 1;
inline constexpr int SINGUP = 2;
inline constexpr int OUT = 4;
inline constexpr int FINISH = 8;
inline constexpr int PLAYED = 16;
}  // namespace SERVER_STATUS

namespace FeeType {
inline constexpr int AVOIDRELEGATION = 10;
inline constexpr int SIGNUP = 20;
inline constexpr int ENTRY = 30;
}  // namespace FeeType

namespace FeeSubType {
inline constexpr int TIMES = 21;
inline constexpr int COINS = 22;
}  // namespace FeeSubType

namespace SectionType {
inline constexpr int SECTION = 1;
inline constexpr int SINGLE = 2;
inline constexpr int UP_UNLIMIT = 4;
inline constexpr int UNLIMIT = 5;
}  // namespace SectionType

namespace TaskBtnAniStatus {
inline constexpr int ALL = 1;
inline constexpr int FLASH = 2;
inline constexpr int BOX = 3;
}  // namespace TaskBtnAniStatus

namespace roundType {
inline constexpr int QUICK = 1;
inline constexpr int LIMITSCORE = 2;
inline constexpr int RANK = 3;
}  // namespace roundType

namespace notifyType {
inline constexpr int PREMATCHNOTICE = 2;
inline constexpr int AWAIT = 4;
inline constexpr int MATCHING = 5;
inline constexpr int CANCELMATCH = 7;
}  // namespace notifyType

namespace timerResultStatus {
inline constexpr int AWAIT = 1;
inline constexpr int SUCCESS = 2;
inline constexpr int FAILURE = 3;
inline constexpr int REVIVE = 4;
inline constexpr int REVIVE_SUCCESS = 5;
}  // namespace timerResultStatus

namespace roundStage {
inline constexpr int PREMATCH = 1;
inline constexpr int MIDMATCH = 2;
inline constexpr int FINALMATCH = 3;
}  // namespace roundStage

namespace roundEndConditionType {
inline constexpr int EVENRYONELIMITROUND = 10;
inline constexpr int ALLLIMITROUND = 11;
inline constexpr int LIMITTIME = 20;
inline constexpr int LIMITCOUNT = 30;
}  // namespace roundEndConditionType

namespace awardType {
inline constexpr int CARDWIN = 10;
inline constexpr int CARDLOSE = 20;
inline constexpr int JACkPOT = 30;
inline constexpr int DAN = 40;
inline constexpr int CARDDRAW = 50;
inline constexpr int REACHROUND = 60;
inline constexpr int RANK = 70;
}  // namespace awardType

}  // namespace MatchEnums
