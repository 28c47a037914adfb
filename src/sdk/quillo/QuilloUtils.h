#pragma once

#include <string>

#include "sdk/NativeBridge.h"

// Sharing into the maker's chat app Quillo when it is installed. Until init() has learnt
// that it is, a share answers at once with the download page instead of reaching native
// code. Main thread only.
namespace eng {
class Director;
}

class QuilloUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/chatquillo/ChatQuilloUtils";
    static constexpr const char* IOS_CLASS = "QuilloUtils";
    // Settings of the edition.
    static constexpr const char* ANDROID_PACKAGE = "com.mirowa.quillo";
    static constexpr const char* IOS_SCHEME = "quillochats://";
    static constexpr const char* ANDROID_DOWNLOAD_PAGE = "https://quillo.mirowa.example/download";
    static constexpr const char* IOS_DOWNLOAD_PAGE = "https://apps.apple.com/app/id1000000000";
    static constexpr const char* NOT_INSTALLED = "quilloappnoexit";

    struct ShareType {
        static constexpr const char* IMAGE = "imageShare";
        static constexpr const char* WEBURL = "news";
    };

    // Asks whether the app is installed and takes the download page of this platform;
    // nothing on the desktop.
    // Makes the director's record of the app (the platform start does); init() fills it.
    static void createState(eng::Director& director);
    static void init();
    // {imageUrl, uid} and the callback.
    static void shareImage(NativeParams params);
    // {title, webpageUrl, description, uid} and the callback.
    static void shareWebUrl(NativeParams params);

    static bool isInstalled();
    static std::string downloadPage();

private:
    static void share(NativeParams params, const char* type);
};
