/*
 * Plays both directions of the phone's traffic. Outgoing static calls are decoded, recorded and
 * matched by class and method against the scripts, while answers, events, chat messages and shell
 * messages are built as JSON and delivered as text. Each builder ends in a plain-text method, so a
 * test can also deliver text that is malformed. Scripts outlive clear(), which empties only the
 * records.
 */
#include "ScriptedNativeSide.h"

#include "sdk/NativeBridge.h"
#include "sdk/vudara/VudaraService.h"

namespace {

// Accepts both argument shapes whatever the platform: ["{...}"] and {"strjson": "{...}"} give the
// same text. Other shapes give "", which later decodes to a null request.
std::string textOfArgs(const Json& args) {
    if (args.is_array() && !args.empty() && args[0].is_string()) return args[0].get<std::string>();
    if (args.is_object() && args.contains("strjson") && args["strjson"].is_string())
        return args["strjson"].get<std::string>();
    return "";
}

}  // namespace

// 0 stands for no session: a null request, a missing key, or a value that is not an integer, such
// as "7" in quotes.
int64_t ScriptedNativeSide::Call::session() const {
    if (request.is_object() && request.contains("session") && request["session"].is_number_integer())
        return request["session"].get<int64_t>();
    return 0;
}

// The shared null is static so that the returned reference stays valid; otherwise it points into
// this Call and lives only as long as it.
const Json& ScriptedNativeSide::Call::params() const {
    static const Json none;
    if (request.is_object() && request.contains("params")) return request["params"];
    return none;
}

// self_ is set before the bridge gets the side, so a listener that reacts to the new side already
// finds it complete. It is weak because a shared pointer to itself would keep the side alive for
// ever.
std::shared_ptr<ScriptedNativeSide> ScriptedNativeSide::install(std::string platform) {
    auto side = std::make_shared<ScriptedNativeSide>(std::move(platform));
    side->self_ = side;
    NativeBridge::getInstance().setNativeSide(side);
    return side;
}

// The flag goes up first, so listeners told of the side again see hasReflection() true. A side
// made without install(), or one the bridge has since replaced, only changes its flag.
void ScriptedNativeSide::enableShell() {
    shell_ = true;
    NativeBridge& bridge = NativeBridge::getInstance();
    if (auto self = self_.lock(); self && &bridge.nativeSide() == this) bridge.setNativeSide(self);
}

// The call is recorded before its script runs, so a script can find it through lastCall(). The
// script gets the local copy, which stays valid if calls made inside it grow calls_. Refused calls
// are recorded too.
bool ScriptedNativeSide::callStaticMethod(const std::string& cls, const std::string& method, const Json& args) {
    Call call{cls, method, args, textOfArgs(args), nullptr};
    call.request = Json::parse(call.text, nullptr, false);
    // A failed parse leaves a discarded value; null replaces it so that session() and params()
    // fall back to their defaults.
    if (call.request.is_discarded()) call.request = nullptr;
    calls_.push_back(call);
    const auto it = scripts_.find({cls, method});
    if (it == scripts_.end()) return false;
    // A provided method has an empty script, and calling an empty std::function would throw.
    if (it->second) it->second(call, *this);
    return true;
}

// Every name is noted, but only pushes to the shell service are kept as messages.
void ScriptedNativeSide::reflect(const std::string& name, const std::string& text) {
    reflectNames_.push_back(name);
    if (name == VudaraService::PUSH_NAME) shellMessages_.push_back(Json::parse(text, nullptr, false));
}

// Echoes the text back unchanged as the result.
std::optional<std::string> ScriptedNativeSide::reflectText(const std::string& name, const std::string& text) {
    reflectNames_.push_back(name);
    return text;
}

// Replaces an earlier script for the same method, which then goes unanswered until the test
// answers it.
void ScriptedNativeSide::provide(const std::string& cls, const std::string& method) {
    scripts_[{cls, method}] = nullptr;
}

void ScriptedNativeSide::script(const std::string& cls, const std::string& method, Script script) {
    scripts_[{cls, method}] = std::move(script);
}

// The lambda owns the value and answer() takes a copy, so repeated calls get the same reply, each
// under its own session.
void ScriptedNativeSide::answerWith(const std::string& cls, const std::string& method, Json retValue, bool persistent) {
    script(cls, method, [retValue = std::move(retValue), persistent](const Call& call, ScriptedNativeSide& side) {
        side.answer(call.session(), retValue, persistent);
    });
}

// The persistent key is written only when true: session 5 with state 3 gives
// {"session":5,"retValue":{"state":3}}.
void ScriptedNativeSide::answer(int64_t session, Json retValue, bool persistent) {
    Json record{{"session", session}, {"retValue", std::move(retValue)}};
    if (persistent) record["persistent"] = true;
    answerText(record.dump());
}

void ScriptedNativeSide::answerText(const std::string& text) {
    NativeBridge::getInstance().onInvoker(text);
}

void ScriptedNativeSide::raiseEvent(const std::string& eventName, Json params) {
    raiseEventText(Json{{"eventName", eventName}, {"params", std::move(params)}}.dump());
}

void ScriptedNativeSide::raiseEventText(const std::string& text) {
    NativeBridge::getInstance().onDispatchEvent(text);
}

// A push carries no session; requests and responses do, and a response puts its body under "rep"
// instead of "req".
void ScriptedNativeSide::imPush(const std::string& cmd, Json req) {
    imText(Json{{"action", "push"}, {"cmd", cmd}, {"params", {{"req", std::move(req)}}}}.dump());
}

void ScriptedNativeSide::imRequest(int64_t session, const std::string& cmd, Json req) {
    imText(
        Json{{"action", "request"}, {"session", session}, {"cmd", cmd}, {"params", {{"req", std::move(req)}}}}.dump());
}

void ScriptedNativeSide::imResponse(int64_t session, const std::string& cmd, Json rep) {
    imText(
        Json{{"action", "response"}, {"session", session}, {"cmd", cmd}, {"params", {{"rep", std::move(rep)}}}}.dump());
}

void ScriptedNativeSide::imText(const std::string& text) {
    NativeBridge::getInstance().onImToGame(text);
}

void ScriptedNativeSide::shellSend(const Json& message) {
    shellText(message.dump());
}

void ScriptedNativeSide::shellText(const std::string& text) {
    VudaraService::getInstance().onServiceCallback(text);
}

// Returns copies, which stay usable after further calls or clear(), unlike the pointer from
// lastCall().
std::vector<ScriptedNativeSide::Call> ScriptedNativeSide::callsTo(const std::string& cls,
                                                                  const std::string& method) const {
    std::vector<Call> found;
    for (const Call& call : calls_)
        if (call.cls == cls && call.method == method) found.push_back(call);
    return found;
}

const ScriptedNativeSide::Call* ScriptedNativeSide::lastCall(const std::string& cls, const std::string& method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->cls == cls && it->method == method) return &*it;
    return nullptr;
}

// Matches on the method name alone, whatever the class; a message that did not decode appears as
// null.
std::vector<Json> ScriptedNativeSide::toIM() const {
    std::vector<Json> messages;
    for (const Call& call : calls_)
        if (call.method == NativeBridge::IM_METHOD) messages.push_back(call.request);
    return messages;
}

void ScriptedNativeSide::clear() {
    calls_.clear();
    shellMessages_.clear();
    reflectNames_.clear();
}
