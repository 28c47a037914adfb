#pragma once

#include <functional>

// The game's side of the embedded chat app: whether its native calls are still tried, and
// its unread-message count, which the lobby's chat button shows. Main thread only.
namespace eng {
class Director;
}

class IM {
public:
    static constexpr const char* ANDROID_CLASS = "com/mirowa/sdk/rn/ReactNativeUtil";
    static constexpr const char* IOS_CLASS = "ReactNativeUtil";
    // The desktop has no chat app; its count is a number from 0 to this.
    static constexpr int DESKTOP_MAX_UNREAD = 150;

    // Makes the director's chat-app state, enabled (the platform start does).
    static void createState(eng::Director& director);
    static bool isEnabled();
    static void disable();
    static void enable();
    // Tells the chat app the count; a refused call disables IM.
    static void setIMUnreadMessageNumber(int count);
    // The callback gets the chat app's count on a later tick; never when the call is refused
    // (which disables IM). Asked whether IM is enabled or not.
    static void getIMUnreadMessageNumber(std::function<void(int)> callback);
};
