#pragma once

#include "sdk/NativeBridge.h"

// The maker's rewarded-video SDK (Android only). Loading and playing a video are each one
// live persistent request: a new one drops the callback of the last. The callback gets every
// answer record {channel, type "advideo", extra (the caller's, handed back), action, money}.
// The desktop build answers at once from fixed records; a refused call and an answer of
// another shape answer with channel "null" and the operation's failed action.
class MWOneAdSdkUtils {
public:
    static constexpr const char* CLASS = "com/mirowa/sdk/mwone/MWOneAdSdkUtils";

    struct Type {
        static constexpr const char* ADSDK_TYPE_SHOWVIDEO = "advideo";
    };
    struct ActionType {
        static constexpr const char* ADSDK_ACTION_PARAMS_ERROR = "advideoparamserror";
        static constexpr const char* ADSDK_ACTION_VIDEO_CLICK = "advideoclick";
        static constexpr const char* ADSDK_ACTION_VIDEO_COMPLETE = "advideocomplete";
        static constexpr const char* ADSDK_ACTION_VIDEO_DISMISS = "advideodismiss";
        static constexpr const char* ADSDK_ACTION_VIDEO_END = "advideoend";
        static constexpr const char* ADSDK_ACTION_VIDEO_FAILED = "advideofailed";
        static constexpr const char* ADSDK_ACTION_VIDEO_LOADFAILED = "advideoloaderfailed";
        static constexpr const char* ADSDK_ACTION_VIDEO_LOADSUC = "advideoloadersuc";
        static constexpr const char* ADSDK_ACTION_VIDEO_START = "advideostart";
    };

    // `extra`: handed back in every answer, so the caller can match answers to requests.
    static void preloadVideoAd(NativeParams params);
    static void showVideoAd(NativeParams params);
};
