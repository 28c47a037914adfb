/*
 * Holds the lookups behind the shared numbering and the copying of a settings set into the SDK
 * identifiers. PlatformManager::loadAdapter searches the channel map with the record's id as text.
 * SdkIdentifiers::product gives the values the manager starts from, and adapters replace them
 * through setChannelIds.
 */
#include "platform/PlatformConfig.h"

const std::map<std::string, std::string>& PLT_SCRIPT_MAP() {
    // Built on the first call and then shared, so the returned reference stays valid between
    // calls.
    static const std::map<std::string, std::string> map{
        {"100", "platform.PlatformDebug"}, {"999", "platform.PlatformDebug"},    {"101", "platform.PlatformMWAndroid"},
        {"103", "platform.PlatformIOS"},   {"102", "platform.PlatformAppstore"}, {"200", "platform.PlatformTelma"},
        {"207", "platform.PlatformOskra"},
    };
    return map;
}

// The braces follow the field order of LobbyKind: client id 107 gives {false, MainAndActivated,
// false, true}, while 108 gives nothing.
std::optional<LobbyKind> lobbyKindOf(int clientId) {
    using G = LobbyKind::Games;
    switch (clientId) {
        case PLT_CLIENT_HP_PLT_LOBBY:
            return LobbyKind{false, G::All, false, false};
        case PLT_CLIENT_RM_PLT_LOBBY:
            return LobbyKind{true, G::All, false, false};
        case PLT_CLIENT_HP_SIN_LOBBY:
            return LobbyKind{false, G::Main, true, true};
        case PLT_CLIENT_RM_SIN_LOBBY:
            return LobbyKind{true, G::Main, true, true};
        case PLT_CLIENT_HPRM_DOWN_LOBBY:
            return LobbyKind{false, G::MainAndActivated, false, false};
        case PLT_CLIENT_HPRM_SIN_LOBBY:
            return LobbyKind{false, G::Main, true, false};
        case PLT_CLIENT_HP_DOWN_LOBBY:
            return LobbyKind{false, G::MainAndActivated, false, true};
        default:
            return std::nullopt;
    }
}

SdkIdentifiers SdkIdentifiers::product() {
    SdkIdentifiers ids;
    ids.setChannelIds(kProductSdkIds);
    return ids;
}

// Overwrites all nine, empty values included, so a channel's set replaces the earlier one instead
// of merging with it.
void SdkIdentifiers::setChannelIds(const SdkIdSettings& ids) {
    PLT_WX_APPID = ids.wxAppId;
    PLT_ALI_APPID = ids.aliAppId;
    PLT_AMAP_APPKEY = ids.amapAppKey;
    PLT_SHARE_APPKEY = ids.shareAppKey;
    PLT_BUGLY_APPID = ids.buglyAppId;
    PLT_XG_ACCESSID = ids.xgAccessId;
    PLT_XG_ACCESSKEY = ids.xgAccessKey;
    PLT_QQ_APPID = ids.qqAppId;
    PLT_QQ_APPKEY = ids.qqAppKey;
}
