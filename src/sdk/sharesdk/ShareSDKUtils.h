#pragma once

#include "sdk/NativeBridge.h"

// The ShareSDK share library; the program shares to a QQ friend through it. Each call is a
// direct one, made on the phones only (elsewhere nothing is built or sent). No live request
// is kept: every call's callback stays filed until its answer (read it with ShareAnswer).
class ShareSDKUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/sharesdk/ShareSDKUtils";
    static constexpr const char* IOS_CLASS = "ShareSDKUtils";
    // The `error` of a share when QQ is not installed.
    static constexpr const char* QQ_NOT_INSTALLED = "QQClientNotExistException";

    struct ContentType {
        static constexpr int Auto = 0;
        static constexpr int Text = 1;
        static constexpr int Image = 2;
        static constexpr int WebpageWithiOS = 3;
        static constexpr int WebpageWithAndroid = 4;
    };
    // The target platforms in the library's own numbering.
    struct PlatformType {
        static constexpr int SSDKPlatformTypeUnknown = 0;
        static constexpr int SSDKPlatformTypeSinaWeibo = 1;
        static constexpr int SSDKPlatformTypeTencentWeibo = 2;
        static constexpr int SSDKPlatformTypeDouBan = 5;
        static constexpr int SSDKPlatformSubTypeQZone = 6;
        static constexpr int SSDKPlatformTypeRenren = 7;
        static constexpr int SSDKPlatformTypeKaixin = 8;
        static constexpr int SSDKPlatformTypeFacebook = 10;
        static constexpr int SSDKPlatformTypeTwitter = 11;
        static constexpr int SSDKPlatformTypeYinXiang = 12;
        static constexpr int SSDKPlatformTypeGooglePlus = 14;
        static constexpr int SSDKPlatformTypeInstagram = 15;
        static constexpr int SSDKPlatformTypeLinkedIn = 16;
        static constexpr int SSDKPlatformTypeTumblr = 17;
        static constexpr int SSDKPlatformTypeMail = 18;
        static constexpr int SSDKPlatformTypeSMS = 19;
        static constexpr int SSDKPlatformTypePrint = 20;
        static constexpr int SSDKPlatformTypeCopy = 21;
        static constexpr int SSDKPlatformSubTypeWechatSession = 22;
        static constexpr int SSDKPlatformSubTypeWechatTimeline = 23;
        static constexpr int SSDKPlatformSubTypeQQFriend = 24;
        static constexpr int SSDKPlatformTypeInstapaper = 25;
        static constexpr int SSDKPlatformTypePocket = 26;
        static constexpr int SSDKPlatformTypeYouDaoNote = 27;
        static constexpr int SSDKPlatformTypePinterest = 30;
        static constexpr int SSDKPlatformTypeFlickr = 34;
        static constexpr int SSDKPlatformTypeDropbox = 35;
        static constexpr int SSDKPlatformTypeVKontakte = 36;
        static constexpr int SSDKPlatformSubTypeWechatFav = 37;
        static constexpr int SSDKPlatformSubTypeYiXinSession = 38;
        static constexpr int SSDKPlatformSubTypeYiXinTimeline = 39;
        static constexpr int SSDKPlatformSubTypeYiXinFav = 40;
        static constexpr int SSDKPlatformTypeMingDao = 41;
        static constexpr int SSDKPlatformTypeLine = 42;
        static constexpr int SSDKPlatformTypeWhatsApp = 43;
        static constexpr int SSDKPlatformSubTypeKakaoTalk = 44;
        static constexpr int SSDKPlatformSubTypeKakaoStory = 45;
        static constexpr int SSDKPlatformTypeFacebookMessenger = 46;
        static constexpr int SSDKPlatformTypeTelegram = 47;
        static constexpr int SSDKPlatformTypeAliSocial = 50;
        static constexpr int SSDKPlatformTypeAliSocialTimeline = 51;
        static constexpr int SSDKPlatformTypeDingTalk = 52;
        static constexpr int SSDKPlatformTypeYouTube = 53;
        static constexpr int SSDKPlatformTypeMeiPai = 54;
        static constexpr int SSDKPlatformTypeCMCC = 55;
        static constexpr int SSDKPlatformTypeReddit = 56;
        static constexpr int SSDKPlatformTypeESurfing = 57;
        static constexpr int SSDKPlatformTypeFacebookAccount = 58;
        static constexpr int SSDKPlatformTypeDouyin = 59;
        static constexpr int SSDKPlatformTypeYiXin = 994;
        static constexpr int SSDKPlatformTypeKakao = 995;
        static constexpr int SSDKPlatformTypeEvernote = 996;
        static constexpr int SSDKPlatformTypeWechat = 997;
        static constexpr int SSDKPlatformTypeQQ = 998;
        static constexpr int SSDKPlatformTypeAny = 999;
    };
    struct CredentialType {
        static constexpr int Unknown = 0;
        static constexpr int OAuth1x = 1;
        static constexpr int OAuth2 = 2;
        static constexpr int SMS = 3;
    };

    // `configQQ` {appId, appKey}.
    static void registerApp(NativeParams params = {});
    // `platformType`, `flags`, `type`, `text`, `title`, `url`, `titleUrl`, `filepath`.
    static void share(NativeParams params = {});
    static void shareActionSheet(NativeParams params = {});
    // iOS only.
    static void shareEditor(NativeParams params = {});
    static void authorize(NativeParams params = {});
    // The content type of a web link on the running phone.
    static int webpageType();
};
