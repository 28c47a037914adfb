/*
 * Registers handlers for two test commands and sends the same two from the game's side, so the
 * channel can be tried in both directions. Payloads come from testCommandSample and what arrives
 * is written to the log.
 */
#include "im/ImTestCommands.h"

#include "core/Global.h"
#include "sdk/NativeBridge.h"
#include "sdk/rn/ReactNativeUtil.h"

namespace {
constexpr const char* kTag = "IM_TEST";
}  // namespace

Json im::testCommandSample(const char* name) {
    // Only `name` differs between payloads, so a dump shows which call it came from, such as
    // "responseFromGame".
    return Json{{"key1", "value1"}, {"key2", "value2"}, {"name", name}};
}

void im::registerTestCommands() {
    NativeBridge& bridge = NativeBridge::getInstance();
    bridge.imRegister("testPush", [](const Json& req, const NativeBridge::ImReply&) {
        printLog(kTag, "==>> recv testPush from IM");
        dump(req, "testPush");
    });
    bridge.imRegister("testRequest", [](const Json& req, const NativeBridge::ImReply& reply) {
        printLog(kTag, "==>> recv testRequest from IM");
        dump(req, "testRequest");
        // The answer goes out only if the request came with a reply function.
        if (reply) reply(testCommandSample("responseFromGame"));
    });
}

void im::pushTestCommand() {
    ReactNativeUtil::pushToIM("testPush", testCommandSample("testPushFromGame"));
}

void im::requestTestCommand() {
    ReactNativeUtil::requestToIM("testRequest", testCommandSample("testRequestFromGame"), [](const Json& rep) {
        printLog(kTag, "==>> testRequest response from IM");
        dump(rep, "testRequest response");
    });
}
