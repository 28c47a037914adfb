#pragma once

#include <optional>
#include <string>
#include <utility>

// The lobby's codes as the server writes them, and their display names. Room state, room type
// and vote codes follow the room service; the jump codes are those the server writes into
// activity descriptors (jumpType picks the family, jumpModel / jumpLobby the target).
namespace LobbyEnums {

namespace RoomType {
inline constexpr int PRIVATE = 1;
inline constexpr int GOLD = 2;
inline constexpr int MATCH = 3;
}  // namespace RoomType

namespace PrivateRoomType {
inline constexpr int NORMAL_PRIVATE = 1;
inline constexpr int CLUB_PRIVATE = 2;
}  // namespace PrivateRoomType

// Every state of play lies above WAIT.
namespace RoomState {
inline constexpr int CLOSED = 0;
inline constexpr int WAIT = 1;
inline constexpr int PLAYING = 2;
inline constexpr int GAMEOVER = 4;
}  // namespace RoomState

namespace EnterRoomType {
inline constexpr int CREATE = 1;
inline constexpr int JOIN = 2;
}  // namespace EnterRoomType

// Sent as a vote's `idea`.
namespace VoteType {
inline constexpr int THINKING = 0;
inline constexpr int AGREE = 1;
inline constexpr int DISAGREE = 2;
inline constexpr int WAIVER = 3;
}  // namespace VoteType

// The mall regions the lobby's shop entries open: region ids of the mall's own numbering.
namespace EnterShopType {
inline constexpr int GOLD = 2;
inline constexpr int VB = 8;
inline constexpr int YUANBAO = 3;
inline constexpr int YUEKA = 7;
}  // namespace EnterShopType

// How a room was dismissed (`dismiss.type`).
namespace DismissType {
inline constexpr int VOTE = 1;         // the players agreed
inline constexpr int OWNER = 2;        // the creator closed the waiting room
inline constexpr int CLUBDISMISS = 3;  // a club owner or manager forced it
inline constexpr int SYSDISMISS = 4;   // the system ended it
}  // namespace DismissType

// The wire game keys of a room's `config.game`.
namespace GameAppType {
inline constexpr const char* PHZ = "phz";
inline constexpr const char* TOSK = "tosk";
inline constexpr const char* PDK = "pdk";
inline constexpr const char* HZMJ = "vxhzmj";
inline constexpr const char* ZZMJ = "vxzzmj";
inline constexpr const char* CSMJ = "csmj";
inline constexpr const char* XQ = "xq";
}  // namespace GameAppType

// The display name of a game key; "" for a key without one.
inline std::string GameBaseAppName(const std::string& gameKey) {
    static const std::pair<const char*, const char*> names[] = {
        {GameAppType::PHZ, "跑胡子"},    {GameAppType::TOSK, "跑胡子"},   {GameAppType::PDK, "跑得快"},
        {GameAppType::HZMJ, "红中麻将"}, {GameAppType::ZZMJ, "转转麻将"}, {GameAppType::CSMJ, "长沙麻将"},
        {GameAppType::XQ, "象棋"}};
    for (const auto& [key, name] : names) {
        if (gameKey == key) return name;
    }
    return "";
}

// The display name of a game key for shared texts: the same table.
inline std::string GameAppName(const std::string& gameKey) {
    return GameBaseAppName(gameKey);
}

// The app's display name: the title of shared links and the flag of a QQ share.
inline constexpr const char* ShareAppName = "跑胡子";

// The kinds of a share request; 1 is the share panel's default.
namespace ShareFuncType {
inline constexpr int INVITE_JOIN_ROOM = 1;
inline constexpr int SHARE_RECORD_TEXT = 2;
inline constexpr int SHARE_RECORD_IMG = 3;
inline constexpr int SHARE_REPLAY = 4;
inline constexpr int SHARE_FREE_WEB = 5;
inline constexpr int SHARE_DOWNLOAD = 6;
inline constexpr int SHARE_GOLDRATE = 7;
inline constexpr int SHARE_Timer = 8;
}  // namespace ShareFuncType

// Activity jump descriptors as the server writes them: {jumpType, url} for a web page,
// {jumpType MODEL, jumpModel, jumpLobby, ...} for a part of the client.
namespace jumpType {
inline constexpr int WEB = 1;
inline constexpr int MODEL = 2;
}  // namespace jumpType

namespace jumpModel {
inline constexpr int NORMAL = 1;    // the rated match of a game
inline constexpr int PERSONAL = 2;  // the private-room lobby
inline constexpr int MATCH = 3;     // the timed-match hall of a game
inline constexpr int RANK = 4;      // no action
inline constexpr int MALL = 5;      // a region of the mall
}  // namespace jumpModel

namespace jumpLobby {
inline constexpr int CURRENT_LOBBY = 0;
inline constexpr int PHZ = 1;
inline constexpr int PDK = 2;
inline constexpr int HZMJ = 3;
inline constexpr int XQ = 4;
}  // namespace jumpLobby

// What the activity list is asked for (`confType` of the request).
namespace ActivityType {
inline constexpr int POPWINDOW = 1;
inline constexpr int PANEL = 2;
}  // namespace ActivityType

// How an activity shows: a tab of the activity panel or a full-screen pop-up after login.
namespace activityConfigType {
inline constexpr int NORMAL = 1;
inline constexpr int FULLSCREEN = 2;
}  // namespace activityConfigType

// When the activity panel pops up by itself after login.
namespace activityPopupType {
inline constexpr int NEVER = 0;
inline constexpr int LOGIN = 1;
inline constexpr int FIRST_LOGIN = 2;
}  // namespace activityPopupType

// Payment types of a private room: 10 is the default.
namespace PayType {
inline constexpr int AA = 10;
inline constexpr int OWNER = 20;
inline constexpr int WINNER = 30;
inline constexpr int CLUB = 40;
}  // namespace PayType

// The display name of a payment type; "" for a type without one.
inline std::string PayTypeName(int paymentType) {
    switch (paymentType) {
        case PayType::AA:
            return "AA支付";
        case PayType::OWNER:
            return "房主支付";
        case PayType::WINNER:
            return "大赢家支付";
        case PayType::CLUB:
            return "馆主支付";
        default:
            return "";
    }
}

// A daily task's state on the task service.
namespace TaskStatus {
inline constexpr int TASK_NOT_DONE = 0;  // not finished
inline constexpr int TASK_DONE = 1;      // finished, award not taken
inline constexpr int TASK_AWARD = 2;     // award taken
}  // namespace TaskStatus

// Task game tags (the values of a task's template group) and the client game id of each.
namespace TaskGameTag {
inline constexpr int ALL = 0;
inline constexpr int PHZ = 1;
inline constexpr int PDK = 2;
inline constexpr int MJ = 3;
}  // namespace TaskGameTag

// The client game id of a task game tag; 0 for a tag of no game.
inline int TaskGameID(int tag) {
    switch (tag) {
        case TaskGameTag::PHZ:
            return 1001;
        case TaskGameTag::PDK:
            return 1002;
        case TaskGameTag::MJ:
            return 1003;
        default:
            return 0;
    }
}

// The task game tag of a wire game key; nothing for a game no task names.
inline std::optional<int> GameNameToTaskGameId(const std::string& gameKey) {
    static const std::pair<const char*, int> tags[] = {
        {GameAppType::PHZ, TaskGameTag::PHZ}, {GameAppType::TOSK, TaskGameTag::PHZ},
        {GameAppType::PDK, TaskGameTag::PDK}, {GameAppType::HZMJ, TaskGameTag::MJ},
        {GameAppType::ZZMJ, TaskGameTag::MJ}, {GameAppType::CSMJ, TaskGameTag::MJ}};
    for (const auto& [key, tag] : tags) {
        if (gameKey == key) return tag;
    }
    return std::nullopt;
}

// The task service's share-to value of a share platform (WeChat 1, QQ 2, Quillo 3); nothing
// for another platform.
inline std::optional<int> platTypeMap(int sharePlatType) {
    if (sharePlatType >= 1 && sharePlatType <= 3) return sharePlatType;
    return std::nullopt;
}

// The task service's share kind of a share content kind: the download link is kind 0, the
// other kinds keep their number.
inline int funcTypeMap(int shareFuncType) {
    return shareFuncType == ShareFuncType::SHARE_DOWNLOAD ? 0 : shareFuncType;
}

// A mail's kind (`type`) and read state (`status`) as the mail service writes them.
namespace MailType {
inline constexpr int NORMAL = 1;
inline constexpr int AWARD = 2;  // carries attachments to claim
}  // namespace MailType

namespace MailState {
inline constexpr int UNREAD = 0;
inline constexpr int READED = 1;
}  // namespace MailState

}  // namespace LobbyEnums
