#pragma once

#include "sdk/NativeBridge.h"

// The XG push service of the app shell: start with the edition's access id and key, bind the
// device's push token to the account and to tags, badges and local notifications. Every
// operation builds its request itself and calls the native class directly, on the platforms
// that have the method; elsewhere nothing is sent. The result of the static call is used
// only by `start`: a start the shell refuses leaves the service stopped, so a later start
// tries again.
class PushUtils {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/push/PushUtils";
    static constexpr const char* IOS_CLASS = "PushUtils";

    struct PushTokenBindType {
        static constexpr int None = 0;
        static constexpr int Account = 1;
        static constexpr int Tag = 2;
    };
    struct NotificationActionOptions {
        static constexpr int None = 0;
        static constexpr int AuthenticationRequired = 1;
        static constexpr int Destructive = 2;
        static constexpr int Foreground = 4;
    };
    struct NotificationCategoryOptions {
        static constexpr int None = 0;
        static constexpr int CustomDismissAction = 1;
        static constexpr int AllowInCarPlay = 2;
    };
    struct UserNotificationTypes {
        static constexpr int None = 0;
        static constexpr int Badge = 1;
        static constexpr int Sound = 2;
        static constexpr int Alert = 4;
        static constexpr int CarPlay = 8;
        static constexpr int NewsstandContentAvailability = 8;
        static constexpr int CriticalAlert = 16;
        static constexpr int ProvidesAppNotificationSettings = 32;
        static constexpr int Provisional = 64;
    };
    struct PresentationOptions {
        static constexpr int Badge = 1;
        static constexpr int Sound = 2;
        static constexpr int Alert = 4;
    };
    struct LocalMessageType {
        static constexpr int Notification = 1;
        static constexpr int Message = 2;
    };
    struct LocalMessageActionType {
        static constexpr int Activity = 1;
        static constexpr int Browser = 2;
        static constexpr int Intent = 3;
        static constexpr int PackageName = 4;
    };
    // The iOS intent identifiers a local notification may name.
    struct Intent {
        static constexpr const char* INCancelWorkoutIntentIdentifier = "INCancelWorkoutIntent";
        static constexpr const char* INEndWorkoutIntentIdentifier = "INEndWorkoutIntent";
        static constexpr const char* INGetRideStatusIntentIdentifier = "INGetRideStatusIntent";
        static constexpr const char* INListRideOptionsIntentIdentifier = "INListRideOptionsIntent";
        static constexpr const char* INPauseWorkoutIntentIdentifier = "INPauseWorkoutIntent";
        static constexpr const char* INRequestPaymentIntentIdentifier = "INRequestPaymentIntent";
        static constexpr const char* INRequestRideIntentIdentifier = "INRequestRideIntent";
        static constexpr const char* INResumeWorkoutIntentIdentifier = "INResumeWorkoutIntent";
        static constexpr const char* INSaveProfileInCarIntentIdentifier = "INSaveProfileInCarIntent";
        static constexpr const char* INSearchCallHistoryIntentIdentifier = "INSearchCallHistoryIntent";
        static constexpr const char* INSearchForMessagesIntentIdentifier = "INSearchForMessagesIntent";
        static constexpr const char* INSearchForPhotosIntentIdentifier = "INSearchForPhotosIntent";
        static constexpr const char* INSendMessageIntentIdentifier = "INSendMessageIntent";
        static constexpr const char* INSendPaymentIntentIdentifier = "INSendPaymentIntent";
        static constexpr const char* INSetAudioSourceInCarIntentIdentifier = "INSetAudioSourceInCarIntent";
        static constexpr const char* INSetClimateSettingsInCarIntentIdentifier = "INSetClimateSettingsInCarIntent";
        static constexpr const char* INSetDefrosterSettingsInCarIntentIdentifier = "INSetDefrosterSettingsInCarIntent";
        static constexpr const char* INSetMessageAttributeIntentIdentifier = "INSetMessageAttributeIntent";
        static constexpr const char* INSetProfileInCarIntentIdentifier = "INSetProfileInCarIntent";
        static constexpr const char* INSetRadioStationIntentIdentifier = "INSetRadioStationIntent";
        static constexpr const char* INSetSeatSettingsInCarIntentIdentifier = "INSetSeatSettingsInCarIntent";
        static constexpr const char* INStartAudioCallIntentIdentifier = "INStartAudioCallIntent";
        static constexpr const char* INStartPhotoPlaybackIntentIdentifier = "INStartPhotoPlaybackIntent";
        static constexpr const char* INStartVideoCallIntentIdentifier = "INStartVideoCallIntent";
        static constexpr const char* INStartWorkoutIntentIdentifier = "INStartWorkoutIntent";
    };

    static void setNotificationConfigure(NativeParams params = {});
    static void setPresentationOptions(NativeParams params = {});  // iOS
    // `accessId`, `accessKey`. Nothing happens while the service is started. The request is
    // persistent: the callback gets the registration results and arriving notifications.
    static void start(NativeParams params);
    // Stops the service and drops the start's callback; a later start starts it again.
    static void stop(NativeParams params = {});
    // From the start that went through until `stop`.
    static bool isStarted();

    static void reportLocation(NativeParams params = {});               // iOS
    static void setBadge(NativeParams params = {});                     // iOS
    static void setXgApplicationBadgeNumber(NativeParams params = {});  // iOS
    static void getXgApplicationBadgeNumber(NativeParams params = {});  // iOS
    static void getDeviceTokenString(NativeParams params = {});
    static void getXGTokenString(NativeParams params = {});
    // `identifier` (text) and `type` (a PushTokenBindType).
    static void bindWithIdentifier(NativeParams params);
    static void unbindWithIdentifier(NativeParams params);
    static void bindWithIdentifiers(NativeParams params = {});
    static void unbindWithIdentifiers(NativeParams params = {});
    static void clearAllIdentifiers(NativeParams params = {});
    static void updateBindedIdentifiers(NativeParams params = {});  // iOS
    static void identifiersWithType(NativeParams params = {});      // iOS
    static void deviceNotificationIsAllowed(NativeParams params = {});
    static void sdkVersion(NativeParams params = {});  // iOS
    static void sendLocalNotification(NativeParams params = {});
    static void cancelLocalNotification(NativeParams params = {});
    static void cancelAllLocalNotification(NativeParams params = {});
};
