#pragma once

// Settings of the edition and of its channel adapters. Whoever publishes an edition sets
// these values; the robot token is shared with the server and must match it. None of them
// is written to a log. The robot login and the SDK ids are set when the build is configured
// (config/PlatformSettings.cmake) and defined in PlatformSettings.cpp.

// The robot accounts the desktop and store-review logins use: one token for every robot, and
// the ranges of robot numbers drawn (both ends included).
struct RobotLoginSettings {
    const char* token;  // 32 hexadecimal characters
    int debugFirst;
    int debugLast;
    int storeReviewFirst;
    int storeReviewLast;
};

extern const RobotLoginSettings kRobotLoginSettings;

// The edition's hosts and names.
struct EditionSettings {
    const char* webUrl;     // base of the version service, ending in "/"
    const char* configUrl;  // base of the configuration and download host, ending in "/"
    const char* versionName;
    const char* bundleId;
    const char* versionFallbackUrl;  // the version service's second address, ending in "/"
    const char* helpHost;            // the host of the club's help pages, without a trailing "/"
};

inline constexpr EditionSettings kEditionSettings{
    "http://127.0.0.1:8080/", "http://127.0.0.1:8080/", "跑胡子",
    "com.mirowa.tuvo.oskra",  "http://127.0.0.1:8080/", "http://127.0.0.1:8080"};

// The match area's settings: the web host of the game-rule pages (the rated matches' help pages
// and the login's agreement pages live under "/Home/gameRule/index/title/" there) and the shown
// name of the game kind "vxzzmj", which differs between editions.
struct MatchSettings {
    const char* gameRuleHost;  // "https://" and a host, no "/" at the end
    const char* qnmjGameName;
};

inline constexpr MatchSettings kMatchSettings{"https://admin.tuvo-games.cn", "转转麻将"};

// The identifiers of the outside SDKs. The constants module starts from `product`; the
// maker's own Android and iOS adapters set theirs. An empty text means "not configured".
struct SdkIdSettings {
    const char* wxAppId;
    const char* aliAppId;
    const char* amapAppKey;
    const char* shareAppKey;
    const char* buglyAppId;
    const char* xgAccessId;
    const char* xgAccessKey;
    const char* qqAppId;
    const char* qqAppKey;
};

extern const SdkIdSettings kProductSdkIds;
extern const SdkIdSettings kMakerAndroidSdkIds;
extern const SdkIdSettings kMakerIosSdkIds;

// The fixed location the desktop build answers for a fix (it has no location service). A
// location is the player's private data: it is never written to a log in clear.
struct SampleLocationSettings {
    const char* province;
    const char* city;
    const char* district;
    const char* street;
    double altitude;
    double longitude;
    double latitude;
};

inline constexpr SampleLocationSettings kDesktopSampleLocation{"湖南省", "长沙市", "岳麓区", "麓山南路",
                                                               50.0,     112.9388, 28.2282};

// Customer service: the admin web host of the agreement and privacy pages, the service
// account on WeChat (copied for the player) and the hotline.
struct CustomerSettings {
    const char* adminWebHost;  // "https://" and a host, no "/" at the end
    const char* wechatId;
    const char* hotline;
};

inline constexpr CustomerSettings kCustomerSettings{kMatchSettings.gameRuleHost, "tuvo_kefu", "400-860-2020"};

// The shown names of the maker's other apps whose gold moves into this game, by transfer id.
struct GoldTransferSettings {
    const char* firstAppName;   // transfer id 1000
    const char* secondAppName;  // transfer id 1001
};

inline constexpr GoldTransferSettings kGoldTransferSettings{"途沃麻将", "途沃字牌"};
