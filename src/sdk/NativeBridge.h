#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Json.h"
#include "core/util/Service.h"
#include "sdk/NativeEventNames.h"
#include "sdk/NativeSide.h"

namespace eng {
class Director;
}

// A wrapper's answer callback: the answer's `retValue` first, the whole answer record second.
using NativeCallback = std::function<void(const Json& retValue, const Json& answer)>;

// One parameter record of a wrapper operation: the fields the native method reads and the
// optional callback, which is filed under a session and never sent.
struct NativeParams {
    Json fields = Json::object();
    NativeCallback callback;
};

// What an express call gives back: the request record that was sent and whether the static
// call went through.
struct ExpressCall {
    Json request;
    bool ok = false;
};

// The one bridge to the phone's services. Requests are JSON records
// {engineType 1, session, persistent, globalFunctionName, params} sent to a static method of
// a native class; the native side answers through onInvoker with {session, retValue,
// persistent}, and the callback filed under that session runs on the next tick. Native
// events reach the event bus at once, and the chat-app channel runs both ways.
// Sessions start at 1 and are never reused; 0 stands for "no callback". Text from the native
// side is outside input: what does not decode, names no filed session or an event the system
// does not define is logged and dropped.
// One per director; main thread only.
class NativeBridge : public Service<NativeBridge> {
public:
    static constexpr const char* PLATFORM_ANDROID = "android";
    static constexpr const char* PLATFORM_IOS = "ios";
    static constexpr const char* PLATFORM_WINDOWS = "windows";
    static constexpr const char* IM_CLASS_ANDROID = "com/mirowa/sdk/rn/ReactNativeUtil";
    static constexpr const char* IM_CLASS_IOS = "ReactNativeUtil";
    static constexpr const char* IM_METHOD = "__GAME_TO_IM__";

    // A chat-app command handler: the payload `req` and, for a request, the reply function
    // (empty for a push). The reply may be called at once, later or never.
    using ImReply = std::function<void(Json rep)>;
    using ImHandler = std::function<void(const Json& req, const ImReply& reply)>;

    explicit NativeBridge(eng::Director& director);

    // The side that answers; the desktop one unless replaced (tests script the phone). The side
    // listeners hear of each new side.
    void setNativeSide(std::shared_ptr<NativeSide> side);
    // `fn` runs with every side set from now on, until removed; for a service that registers
    // itself with the side. Gives the listener's id.
    uint64_t addSideListener(std::function<void(NativeSide& side)> fn);
    void removeSideListener(uint64_t id);
    NativeSide& nativeSide() { return *side_; }
    std::string platformName() const { return side_->platformName(); }
    bool isAndroid() const { return platformName() == PLATFORM_ANDROID; }
    bool isIOS() const { return platformName() == PLATFORM_IOS; }
    bool isDesktop() const { return platformName() == PLATFORM_WINDOWS; }
    bool hasBridge() const { return isAndroid() || isIOS(); }

    // The always-on log print.
    static void log(std::string_view text);
    // Runs fn once on the next tick; an error is logged and goes no further.
    void async(std::function<void()> fn);
    // Runs fn once after `seconds`, with the same protection.
    void delay(std::function<void()> fn, float seconds);

    // Files the callback under a new session; 0 (nothing filed) for an empty callback.
    int64_t registerCallback(NativeCallback callback);
    // Files the params' callback, takes it out of the params and gives the request record.
    Json createRequest(NativeParams& params, std::optional<bool> persistent = std::nullopt,
                       std::optional<std::string> functionName = std::nullopt);
    // The static call with a ready text; nothing on a platform without bridge.
    std::optional<bool> invokeNative(const std::string& cls, const std::string& method, const std::string& text);
    // Builds, encodes and sends the request; a refused call drops its session at once.
    ExpressCall invokeNativeExpress(const std::string& cls, const std::string& method, NativeParams params,
                                    bool persistent = false);
    // Sends a request the caller built; the result does not touch the registry. False on a
    // platform without bridge (no call is made there).
    bool invokeDirect(const std::string& cls, const std::string& method, const Json& request);
    // Drops the callback of a session, or of a request or answer record's `session`.
    void forceRemoveCallback(int64_t session);
    void forceRemoveCallback(const Json& record);
    bool hasCallback(int64_t session) const { return callbacks_.count(session) != 0; }
    std::size_t callbackCount() const { return callbacks_.size(); }

    // --- entry points of the native side ---
    // An answer record; its callback runs on the next tick, and leaves the registry now
    // unless the answer itself says `persistent` true.
    void onInvoker(std::string_view text);
    // A native event {eventName, params}, raised on the bus at once.
    void onDispatchEvent(std::string_view text);
    // A chat-app message {action, cmd, session, params}, handled at once.
    void onImToGame(std::string_view text);

    // Files the game-side handler of a chat-app command; a later one replaces it.
    void imRegister(const std::string& cmd, ImHandler handler);
    // The raw call that carries a message to the chat app.
    void sendToIM(const Json& message);

    NativeEventNames& eventNames() { return eventNames_; }

    // How deep a text from the native side may nest; deeper texts are refused before they
    // are decoded, so copying the value cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;
    // The JSON record a native text holds; nothing for any other text (logged with `what`
    // and the text's size, never the text: it may carry tokens).
    static std::optional<Json> decodeRecord(std::string_view text, const char* what);

private:
    bool callPlatform(const std::string& cls, const std::string& method, const std::string& text);
    void onImRequest(const Json& message);
    void onImResponse(const Json& message);

    eng::Director& director_;
    std::shared_ptr<NativeSide> side_;
    std::map<int64_t, NativeCallback> callbacks_;
    int64_t lastSession_ = 0;
    std::map<std::string, ImHandler> imHandlers_;
    NativeEventNames eventNames_;
    std::map<uint64_t, std::function<void(NativeSide&)>> sideListeners_;
    uint64_t lastSideListener_ = 0;
};
