#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "sdk/NativeSide.h"

// A scripted phone behind the native bridge, for tests of the phone paths: it plays "android"
// or "ios", records every static call, shell message and chat-app message, and answers the
// way a test scripts it. Generic on purpose: scripts name a class and a method, never a
// wrapper.
//
//   auto phone = ScriptedNativeSide::install("android");   // on the current director's bridge
//   phone->answerWith(cls, "getState", {{"state", 2}});      // every call answered at once
//   phone->provide(cls, "addListener");                      // exists, answers when told
//   phone->answer(phone->lastCall(cls, "addListener")->session(), {{"state", 3}}, true);
//   phone->raiseEvent("CORE_...", params);                   // __DISPATCH_EVENT__
//   phone->imPush("cmd", req); phone->imRequest(7, "cmd", req); phone->toIM()  // chat app
//   phone->enableShell(); phone->shellSend(msg); phone->shellMessages()        // native shell
//
// The native shell service registers its callback with every side the bridge gets: installing
// the side, and enabling its shell, is heard by it.
// A method that is neither provided nor scripted does not exist: its calls are refused, as
// the real bridge refuses an unknown class or method. Answers made inside a call reach the
// bridge inside that call (the bridge defers their callbacks to the next tick itself).
class ScriptedNativeSide final : public NativeSide {
public:
    struct Call {
        std::string cls;
        std::string method;
        Json args;  // the bridge's argument: [text] on Android, {strjson} on iOS
        std::string text;
        Json request;  // the decoded text (null when it is no JSON)
        int64_t session() const;
        const Json& params() const;
    };
    using Script = std::function<void(const Call& call, ScriptedNativeSide& side)>;

    explicit ScriptedNativeSide(std::string platform = "android") : platform_(std::move(platform)) {}
    // Makes a side and puts it behind the current director's bridge.
    static std::shared_ptr<ScriptedNativeSide> install(std::string platform);

    std::string platformName() const override { return platform_; }
    bool callStaticMethod(const std::string& cls, const std::string& method, const Json& args) override;
    bool hasReflection() const override { return shell_; }
    void reflect(const std::string& name, const std::string& text) override;
    std::optional<std::string> reflectText(const std::string& name, const std::string& text) override;

    // --- scripts ---
    void provide(const std::string& cls, const std::string& method);
    void script(const std::string& cls, const std::string& method, Script script);
    // Every call is answered at once with that retValue (and the answer's persistent flag).
    void answerWith(const std::string& cls, const std::string& method, Json retValue, bool persistent = false);

    // --- the native side speaks ---
    // __COM_MIROWA_VUDARA_INVOKER__ with {session, retValue, persistent when true}.
    void answer(int64_t session, Json retValue, bool persistent = false);
    void answerText(const std::string& text);
    void raiseEvent(const std::string& eventName, Json params = nullptr);
    void raiseEventText(const std::string& text);
    void imPush(const std::string& cmd, Json req);
    void imRequest(int64_t session, const std::string& cmd, Json req);
    void imResponse(int64_t session, const std::string& cmd, Json rep);
    void imText(const std::string& text);

    // --- the native shell ---
    // The phone gains its shell's reflection call: the bridge's side listeners hear of it as of
    // a new side, as the services that register with the shell would at a phone's start.
    void enableShell();
    void shellSend(const Json& message);
    void shellText(const std::string& text);
    const std::vector<Json>& shellMessages() const { return shellMessages_; }
    const std::vector<std::string>& reflectNames() const { return reflectNames_; }

    // --- what arrived ---
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsTo(const std::string& cls, const std::string& method) const;
    // The latest call of that method; valid until the next call arrives.
    const Call* lastCall(const std::string& cls, const std::string& method) const;
    // The messages sent to the chat app (decoded).
    std::vector<Json> toIM() const;
    void clear();

private:
    std::string platform_;
    bool shell_ = false;
    std::map<std::pair<std::string, std::string>, Script> scripts_;
    std::vector<Call> calls_;
    std::vector<Json> shellMessages_;
    std::vector<std::string> reflectNames_;
    std::weak_ptr<ScriptedNativeSide> self_;  // when installed, the bridge's hold on it
};
