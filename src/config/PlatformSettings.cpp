/*
 * Defines the settings objects the header declares extern, from macros passed in by the build; a
 * missing macro stops the compile.
 */
#include "config/PlatformSettings.h"

// Every value comes from the build's configuration (config/PlatformSettings.cmake).
const RobotLoginSettings kRobotLoginSettings{PHZ_ROBOT_TOKEN, PHZ_ROBOT_DEBUG_FIRST, PHZ_ROBOT_DEBUG_LAST,
                                             PHZ_ROBOT_STORE_REVIEW_FIRST, PHZ_ROBOT_STORE_REVIEW_LAST};

// Pastes `set` into nine macro names: PRODUCT gives PHZ_SDK_PRODUCT_WX_APP_ID and so on. Values
// are matched to SdkIdSettings by position, and all are text, so a swapped pair would still
// compile.
#define PHZ_SDK_ID_SETTINGS(set)                                                                       \
    SdkIdSettings {                                                                                    \
        PHZ_SDK_##set##_WX_APP_ID, PHZ_SDK_##set##_ALI_APP_ID, PHZ_SDK_##set##_AMAP_APP_KEY,           \
            PHZ_SDK_##set##_SHARE_APP_KEY, PHZ_SDK_##set##_BUGLY_APP_ID, PHZ_SDK_##set##_XG_ACCESS_ID, \
            PHZ_SDK_##set##_XG_ACCESS_KEY, PHZ_SDK_##set##_QQ_APP_ID, PHZ_SDK_##set##_QQ_APP_KEY       \
    }

const SdkIdSettings kProductSdkIds = PHZ_SDK_ID_SETTINGS(PRODUCT);
const SdkIdSettings kMakerAndroidSdkIds = PHZ_SDK_ID_SETTINGS(ANDROID);
const SdkIdSettings kMakerIosSdkIds = PHZ_SDK_ID_SETTINGS(IOS);
