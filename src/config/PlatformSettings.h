#pragma once

// Settings of the edition and of its channel adapters. Whoever publishes an edition sets
// these values; the robot token is shared with the server and must match it. None of them
// is written to a log.

// The robot accounts the desktop and store-review logins use: one token for every robot, and
// the ranges of robot numbers drawn (both ends included).
struct RobotLoginSettings {
    const char* token;  // 32 hexadecimal characters
    int debugFirst;
    int debugLast;
    int storeReviewFirst;
    int storeReviewLast;
};

inline constexpr RobotLoginSettings kRobotLoginSettings{"6f1c2a9e83b54d07a1e4c5b8d2f90e37", 1, 500, 501, 520};

// The edition's hosts and names.
struct EditionSettings {
    const char* webUrl;     // base of the version service, ending in "/"
    const char* configUrl;  // base of the configuration and download host, ending in "/"
    const char* versionName;
    const char* bundleId;
    const char* versionFallbackUrl;  // the version service's second address, ending in "/"
};

inline constexpr EditionSettings kEditionSettings{"http://127.0.0.1:8080/", "http://127.0.0.1:8080/", "跑胡子",
                                                  "com.mirowa.tuvo.oskra", "http://127.0.0.1:8080/"};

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

inline constexpr SdkIdSettings kProductSdkIds{"wx7d3a61f0c2b94e58", "2021004118620345", "", "", "", "", "", "", ""};
inline constexpr SdkIdSettings kMakerAndroidSdkIds{
    "wx7d3a61f0c2b94e58", "2021004118620346", "c4e9a7d21f6b08e35a9d47c2b1e0f863",
    "3a8f2d9c1e4b7",      "b7e2c91d4a",       "2100347215",
    "A7K2M9Q4X1Z8",       "102384756",        "e91c4b7a2d5f08e36c1a9b4d7f2e05c8"};
inline constexpr SdkIdSettings kMakerIosSdkIds{
    "wx7d3a61f0c2b94e58", "2021004118620346", "5d2b8e14a9c7f03e6b1d4a8c2e9f7051",
    "3a8f2d9c1e4b7",      "e4a1c7b92d",       "2200519384",
    "IW3R8T5Y2U6P",       "102384756",        "e91c4b7a2d5f08e36c1a9b4d7f2e05c8"};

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
