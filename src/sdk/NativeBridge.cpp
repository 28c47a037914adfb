#include "sdk/NativeBridge.h"

#include <exception>
#include <stdexcept>

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/message/JsonText.h"
#include "engine/core/Director.h"
#include "record/Record.h"
#include "sdk/desktop/DesktopNativeSide.h"

namespace {

// The session of a record, when it carries a whole number there.
std::optional<int64_t> sessionOf(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find("session");
    if (it == record.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

// The payload of a chat-app message: params.req or params.rep (null when absent).
const Json& payloadOf(const Json& message, const char* key) {
    return Record::field(Record::field(message, "params"), key);
}

// Whether the brackets of a JSON text nest no deeper than `limit` (strings skipped).
bool nestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

void runLogged(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        NativeBridge::log(std::string("native callback failed: ") + e.what());
    } catch (...) {
        NativeBridge::log("native callback failed");
    }
}

}  // namespace

NativeBridge::NativeBridge(eng::Director& director)
    : director_(director), side_(std::make_shared<DesktopNativeSide>()) {}

void NativeBridge::setNativeSide(std::shared_ptr<NativeSide> side) {
    side_ = side ? std::move(side) : std::make_shared<DesktopNativeSide>();
    // Copies: a listener may remove itself.
    const auto listeners = sideListeners_;
    for (const auto& [id, fn] : listeners) tryCall(fn, *side_);
}

uint64_t NativeBridge::addSideListener(std::function<void(NativeSide& side)> fn) {
    sideListeners_.emplace(++lastSideListener_, std::move(fn));
    return lastSideListener_;
}

void NativeBridge::removeSideListener(uint64_t id) {
    sideListeners_.erase(id);
}

void NativeBridge::log(std::string_view text) {
    releasePrint(text);
}

void NativeBridge::async(std::function<void()> fn) {
    director_.nextTick([fn = std::move(fn)] { runLogged(fn); });
}

void NativeBridge::delay(std::function<void()> fn, float seconds) {
    // Fire and forget: the timer runs once and nobody cancels it.
    director_.getScheduler().scheduleOnce([fn = std::move(fn)](float) { runLogged(fn); }, seconds).release();
}

int64_t NativeBridge::registerCallback(NativeCallback callback) {
    if (!callback) return 0;
    const int64_t session = ++lastSession_;
    callbacks_.emplace(session, std::move(callback));
    return session;
}

Json NativeBridge::createRequest(NativeParams& params, std::optional<bool> persistent,
                                 std::optional<std::string> functionName) {
    const int64_t session = registerCallback(std::move(params.callback));
    params.callback = nullptr;
    Json request{{"engineType", 1}, {"session", session}, {"params", params.fields}};
    if (persistent) request["persistent"] = *persistent;
    if (functionName) request["globalFunctionName"] = *functionName;
    return request;
}

bool NativeBridge::callPlatform(const std::string& cls, const std::string& method, const std::string& text) {
    if (isAndroid()) return side_->callStaticMethod(cls, method, Json::array({text}));
    if (isIOS()) return side_->callStaticMethod(cls, method, Json{{"strjson", text}});
    return false;
}

std::optional<bool> NativeBridge::invokeNative(const std::string& cls, const std::string& method,
                                               const std::string& text) {
    if (!hasBridge()) return std::nullopt;
    return callPlatform(cls, method, text);
}

ExpressCall NativeBridge::invokeNativeExpress(const std::string& cls, const std::string& method, NativeParams params,
                                              bool persistent) {
    ExpressCall call;
    call.request = createRequest(params, persistent ? std::optional<bool>(true) : std::nullopt);
    call.ok = callPlatform(cls, method, call.request.dump());
    if (!call.ok) forceRemoveCallback(call.request);
    return call;
}

bool NativeBridge::invokeDirect(const std::string& cls, const std::string& method, const Json& request) {
    return callPlatform(cls, method, request.dump());
}

void NativeBridge::forceRemoveCallback(int64_t session) {
    callbacks_.erase(session);
}

void NativeBridge::forceRemoveCallback(const Json& record) {
    if (const auto session = sessionOf(record)) forceRemoveCallback(*session);
}

std::optional<Json> NativeBridge::decodeRecord(std::string_view text, const char* what) {
    if (!nestsWithin(text, kMaxDepth)) {
        log(formatString("native %s dropped: nested deeper than %d (%zu bytes)", what, kMaxDepth, text.size()));
        return std::nullopt;
    }
    Json record = JsonText::parse(text);
    if (record.is_discarded() || !record.is_object()) {
        // The text itself is not logged: answers may carry tokens and codes.
        log(formatString("native %s dropped: not a JSON record (%zu bytes)", what, text.size()));
        return std::nullopt;
    }
    return record;
}

void NativeBridge::onInvoker(std::string_view text) {
    std::optional<Json> answer = decodeRecord(text, "answer");
    if (!answer) return;
    const auto session = sessionOf(*answer);
    const auto it = session ? callbacks_.find(*session) : callbacks_.end();
    if (it == callbacks_.end()) {
        log(formatString("native answer dropped: no callback for session %lld",
                         static_cast<long long>(session.value_or(-1))));
        return;
    }
    NativeCallback callback = it->second;
    // The answer's own flag decides; the request's is not consulted.
    const Json& persistent = Record::field(*answer, "persistent");
    if (!(persistent.is_boolean() && persistent.get<bool>())) callbacks_.erase(it);
    async([callback = std::move(callback), answer = std::move(*answer)] {
        callback(Record::field(answer, "retValue"), answer);
    });
}

void NativeBridge::onDispatchEvent(std::string_view text) {
    std::optional<Json> event = decodeRecord(text, "event");
    if (!event) return;
    const Json& name = Record::field(*event, "eventName");
    if (!name.is_string() || !eventNames_.isDefined(name.get<std::string>())) {
        log(formatString("native event dropped: %s is no event of the system",
                         name.is_string() ? name.get<std::string>().c_str() : "(no name)"));
        return;
    }
    EventUtils::dispatchEvent(name.get<std::string>(), Record::field(*event, "params"));
}

void NativeBridge::onImToGame(std::string_view text) {
    std::optional<Json> message = decodeRecord(text, "chat-app message");
    if (!message) return;
    const Json& action = Record::field(*message, "action");
    if (action == "push") {
        const Json& cmd = Record::field(*message, "cmd");
        const auto handler = cmd.is_string() ? imHandlers_.find(cmd.get<std::string>()) : imHandlers_.end();
        if (handler != imHandlers_.end()) tryCall(handler->second, payloadOf(*message, "req"), ImReply());
    } else if (action == "request") {
        onImRequest(*message);
    } else if (action == "response") {
        onImResponse(*message);
    }
}

void NativeBridge::onImRequest(const Json& message) {
    const Json& cmd = Record::field(message, "cmd");
    if (!cmd.is_string()) return;
    const auto handler = imHandlers_.find(cmd.get<std::string>());
    if (handler == imHandlers_.end()) return;
    ImReply reply = [this, session = Record::field(message, "session"), cmd](Json rep) {
        sendToIM(
            Json{{"action", "response"}, {"session", session}, {"cmd", cmd}, {"params", {{"rep", std::move(rep)}}}});
    };
    tryCall(handler->second, payloadOf(message, "req"), reply);
}

void NativeBridge::onImResponse(const Json& message) {
    const auto session = sessionOf(message);
    const auto it = session ? callbacks_.find(*session) : callbacks_.end();
    if (it == callbacks_.end()) return;
    // The entry stays filed: the chat app may answer again under the same session.
    NativeCallback callback = it->second;
    tryCall(callback, payloadOf(message, "rep"), message);
}

void NativeBridge::imRegister(const std::string& cmd, ImHandler handler) {
    imHandlers_[cmd] = std::move(handler);
}

void NativeBridge::sendToIM(const Json& message) {
    invokeNative(isIOS() ? IM_CLASS_IOS : IM_CLASS_ANDROID, IM_METHOD, message.dump());
}
