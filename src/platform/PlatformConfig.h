#pragma once

#include <map>
#include <optional>
#include <string>

#include "config/PlatformSettings.h"

// The numbering that every edition shares: channels, client games, lobby kinds, projects,
// pay kinds and store login kinds, the table from channel to adapter, and the identifiers of
// the outside SDKs.

// Channels: 100 to 199 the maker's own, 200 to 299 the app stores of phone firms (201 and 203
// to 206 have no adapter, 202 is not used), 999 the desktop build that runs the hot update.
inline constexpr int PLT_MW_DEBUG = 100;
inline constexpr int PLT_MW_ANDROID = 101;
inline constexpr int PLT_MW_APPSTORE = 102;
inline constexpr int PLT_MW_IOS = 103;
inline constexpr int PLT_TELMA = 200;
inline constexpr int PLT_OSKRA = 207;
inline constexpr int PLT_MW_WIN_TEST = 999;

// The channel families.
constexpr bool isMakerChannel(int id) {
    return id >= 100 && id <= 199;
}
constexpr bool isStoreChannel(int id) {
    return id >= 200 && id <= 299;
}
constexpr bool isDesktopChannel(int id) {
    return id == PLT_MW_DEBUG || id == PLT_MW_WIN_TEST;
}

// Client game ids; no game has 1004.
inline constexpr int PLT_CLIENT_GAME_ID_PHZ = 1001;
inline constexpr int PLT_CLIENT_GAME_ID_PDK = 1002;
inline constexpr int PLT_CLIENT_GAME_ID_MJ = 1003;
inline constexpr int PLT_CLIENT_GAME_ID_QNMJ = 1005;

// Lobby kinds (`clientId`).
inline constexpr int PLT_CLIENT_HP_PLT_LOBBY = 101;
inline constexpr int PLT_CLIENT_RM_PLT_LOBBY = 102;
inline constexpr int PLT_CLIENT_HP_SIN_LOBBY = 103;
inline constexpr int PLT_CLIENT_RM_SIN_LOBBY = 104;
inline constexpr int PLT_CLIENT_HPRM_DOWN_LOBBY = 105;
inline constexpr int PLT_CLIENT_HPRM_SIN_LOBBY = 106;
inline constexpr int PLT_CLIENT_HP_DOWN_LOBBY = 107;

// What a lobby kind means to the game activation and the automatic lobby entry. Kinds whose
// names hold RM without HP open in the private-room lobby, the others in the gold lobby; PLT
// kinds activate every game, SIN kinds the main game only, DOWN kinds the main game and the
// games the player has activated. The readers turn single-game mode and single lobby off while
// the App Store build is in store review.
struct LobbyKind {
    enum class Games { All, Main, MainAndActivated };
    bool privateRoomLobbyFirst;
    Games activeGames;
    bool singleGameMode;
    bool singleLobby;
};
// Nothing for a number that is no lobby kind.
std::optional<LobbyKind> lobbyKindOf(int clientId);

// Project ids (server game ids).
inline constexpr int PLT_GAME_VUDARA = 100;
inline constexpr int PLT_GAME_TUVO = 101;

// Pay kinds; the further store channels take 105 to 109. The mall relies on their order.
inline constexpr int PLT_PAY_WECHAT = 101;
inline constexpr int PLT_PAY_ALIPAY = 102;
inline constexpr int PLT_PAY_APPSTORE = 103;
inline constexpr int PLT_PAY_TELMA = 104;
inline constexpr int PLT_PAY_OSKRA = 110;

// Store login kinds; the further store channels take 6 to 10.
inline constexpr int PLT_AUTHTYPE_TELMA = 5;
inline constexpr int PLT_AUTHTYPE_OSKRA = 11;

// Channel id text -> adapter module; a channel without an entry has no adapter.
const std::map<std::string, std::string>& PLT_SCRIPT_MAP();

// The outside SDKs' identifiers. They start from the product's settings; the channel
// adapter's init and then the edition's init may overwrite them. Empty means not configured.
struct SdkIdentifiers {
    std::string PLT_WX_APPID;
    std::string PLT_ALI_APPID;
    std::string PLT_AMAP_APPKEY;
    std::string PLT_SHARE_APPKEY;
    std::string PLT_BUGLY_APPID;
    std::string PLT_XG_APPID;
    std::string PLT_XG_APPKEY;
    std::string PLT_XG_ACCESSID;
    std::string PLT_XG_ACCESSKEY;
    std::string PLT_QQ_APPID;
    std::string PLT_QQ_APPKEY;
    std::string PLT_ALI_PHONE_KEY;
    std::string PLT_VIDEO_AD_ID;

    // What the constants module sets.
    static SdkIdentifiers product();
    // Sets the nine identifiers that the channel adapters own (the XG app id and key, the
    // phone-login key and the video ad id stay).
    void setChannelIds(const SdkIdSettings& ids);
};
