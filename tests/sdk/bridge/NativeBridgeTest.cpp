#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/EventUtils.h"
#include "sdk/NativeBridge.h"
#include "support/engine/HeadlessDirectorTest.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

constexpr const char* kCls = "com/mirowa/sdk/general/BatteryStatusUtils";

class NativeBridgeTest : public eng::test::HeadlessDirectorTest {
protected:
    NativeBridgeTest() { phone = ScriptedNativeSide::install("android"); }
    ~NativeBridgeTest() override { EventUtils::removeAllListeners("NativeBridgeTest"); }

    NativeBridge& bridge() { return NativeBridge::getInstance(); }
    // A parameter record whose callback records every retValue it receives.
    NativeParams recording(Json fields = Json::object()) {
        return NativeParams{std::move(fields), [this](const Json& ret, const Json&) { got.push_back(ret); }};
    }
    void tick() { headless.stepFrames(1); }

    std::shared_ptr<ScriptedNativeSide> phone;
    std::vector<Json> got;
};

TEST_F(NativeBridgeTest, RequestsCarryTheSessionAndNeverTheCallback) {
    NativeParams none{{{"a", 1}}, nullptr};
    const Json plain = bridge().createRequest(none);
    EXPECT_EQ(plain, (Json{{"engineType", 1}, {"session", 0}, {"params", {{"a", 1}}}}));
    EXPECT_EQ(bridge().callbackCount(), 0u);

    NativeParams first = recording();
    EXPECT_EQ(bridge().createRequest(first, true)["session"], 1);
    EXPECT_FALSE(first.callback);  // taken out of the caller's record
    EXPECT_EQ(bridge().registerCallback([](const Json&, const Json&) {}), 2);
    EXPECT_EQ(bridge().registerCallback(nullptr), 0);
    NativeParams third = recording();
    const Json req = bridge().createRequest(third, true, std::string("fn"));
    EXPECT_EQ(req["session"], 3);
    EXPECT_EQ(req["persistent"], true);
    EXPECT_EQ(req["globalFunctionName"], "fn");
}

TEST_F(NativeBridgeTest, ANonPersistentCallbackRunsOnceOnTheNextTickAndIsFreed) {
    phone->provide(kCls, "getState");
    const ExpressCall call = bridge().invokeNativeExpress(kCls, "getState", recording({{"x", 1}}));
    ASSERT_TRUE(call.ok);
    const int64_t session = call.request["session"];
    EXPECT_EQ(phone->lastCall(kCls, "getState")->params(), (Json{{"x", 1}}));

    phone->answer(session, {{"state", 2}});
    EXPECT_TRUE(got.empty());                     // never inside the native call
    EXPECT_FALSE(bridge().hasCallback(session));  // freed before it runs
    tick();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Json{{"state", 2}}));

    phone->answer(session, {{"state", 3}});  // a second answer finds nothing
    tick();
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(NativeBridgeTest, TheAnswersOwnPersistentFlagDecidesWhetherTheCallbackStays) {
    phone->provide(kCls, "addListener");
    // Persistent request: stays while answers say persistent, goes with the first that does not.
    const int64_t listener = bridge().invokeNativeExpress(kCls, "addListener", recording(), true).request["session"];
    phone->answer(listener, 1, true);
    phone->answer(listener, 2, true);
    tick();
    EXPECT_TRUE(bridge().hasCallback(listener));
    phone->answer(listener, 3);
    EXPECT_FALSE(bridge().hasCallback(listener));
    tick();
    EXPECT_EQ(got, (std::vector<Json>{1, 2, 3}));

    // A non-persistent request whose answer says persistent keeps its callback.
    const int64_t once = bridge().invokeNativeExpress(kCls, "addListener", recording()).request["session"];
    phone->answer(once, 4, true);
    tick();
    EXPECT_TRUE(bridge().hasCallback(once));
    bridge().forceRemoveCallback(Json{{"session", once}});
    phone->answer(once, 5);
    tick();
    EXPECT_EQ(got.back(), 4);
}

TEST_F(NativeBridgeTest, ARefusedExpressCallFreesItsCallbackAndADirectOneDoesNot) {
    const ExpressCall refused = bridge().invokeNativeExpress(kCls, "noSuchMethod", recording());
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(bridge().hasCallback(refused.request["session"]));

    NativeParams params = recording();
    const Json request = bridge().createRequest(params);
    EXPECT_FALSE(bridge().invokeDirect(kCls, "noSuchMethod", request));
    EXPECT_TRUE(bridge().hasCallback(request["session"]));
}

TEST_F(NativeBridgeTest, GarbageAndUnknownSessionsAreLoggedAndDropped) {
    phone->provide(kCls, "getState");
    const int64_t session = bridge().invokeNativeExpress(kCls, "getState", recording()).request["session"];
    testing::internal::CaptureStdout();
    for (const char* text : {"", "not json", "{\"session\":", "[1,2]", "42", "{\"session\":\"1\"}", "{\"retValue\":1}",
                             "{\"session\":999,\"retValue\":1}", "{\"session\":1.5}"})
        phone->answerText(text);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not a JSON record"), std::string::npos);
    EXPECT_NE(out.find("no callback for session 999"), std::string::npos);
    tick();
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(bridge().hasCallback(session));  // a good answer still arrives
    phone->answer(session, "ok");
    tick();
    EXPECT_EQ(got, (std::vector<Json>{"ok"}));
}

TEST_F(NativeBridgeTest, ACallbackErrorIsLoggedAndLaterAnswersStillArrive) {
    phone->provide(kCls, "getState");
    NativeParams failing{Json::object(), [](const Json&, const Json&) { throw std::runtime_error("boom"); }};
    const int64_t bad = bridge().invokeNativeExpress(kCls, "getState", std::move(failing)).request["session"];
    const int64_t good = bridge().invokeNativeExpress(kCls, "getState", recording()).request["session"];
    phone->answer(bad, 1);
    phone->answer(good, 2);
    testing::internal::CaptureStdout();
    tick();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("boom"), std::string::npos);
    EXPECT_EQ(got, (std::vector<Json>{2}));
}

TEST_F(NativeBridgeTest, NativeEventsReachTheBusAtOnceOnlyUnderNamesTheSystemDefines) {
    std::vector<Json> events;
    EventUtils::registeEventListener("NativeBridgeTest", "CORE_SHOW_TOAST",
                                     [&](Json& e) { events.push_back(e.value("data", Json())); });
    EventUtils::registeEventListener("NativeBridgeTest", "SECRET_INTERNAL", [&](Json&) { events.push_back("bad"); });
    phone->raiseEvent("CORE_SHOW_TOAST", {{"str", "hi"}});
    ASSERT_EQ(events.size(), 1u);  // inside the native call, no tick needed
    EXPECT_EQ(events[0], (Json{{"str", "hi"}}));

    testing::internal::CaptureStdout();
    phone->raiseEvent("SECRET_INTERNAL", 1);
    phone->raiseEventText("{\"eventName\":7}");
    phone->raiseEventText("garbage");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("SECRET_INTERNAL is no event of the system"), std::string::npos);
    EXPECT_EQ(events.size(), 1u);

    bridge().eventNames().define("SECRET_INTERNAL");  // a module declares its native event
    phone->raiseEvent("SECRET_INTERNAL", 1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(NativeBridgeTest, ChatAppPushesRequestsAndResponses) {
    std::vector<Json> pushes;
    NativeBridge::ImReply held;
    bridge().imRegister("notice", [&](const Json& req, const NativeBridge::ImReply& reply) {
        pushes.push_back(req);
        EXPECT_FALSE(reply);
    });
    bridge().imRegister("ask", [&](const Json& req, const NativeBridge::ImReply& reply) {
        pushes.push_back(req);
        held = reply;
    });
    phone->imPush("notice", {{"n", 1}});
    phone->imPush("unknown", {{"n", 2}});
    phone->imRequest(77, "ask", {{"q", 1}});
    phone->imRequest(78, "unknown", {{"q", 2}});
    phone->imText("{\"action\":\"other\",\"cmd\":\"notice\"}");
    phone->imText("garbage");
    EXPECT_EQ(pushes, (std::vector<Json>{{{"n", 1}}, {{"q", 1}}}));
    EXPECT_TRUE(phone->toIM().empty());  // the handler replies later; "unknown" never
    ASSERT_TRUE(held);
    held({{"a", 2}});
    ASSERT_EQ(phone->toIM().size(), 1u);
    EXPECT_EQ(phone->toIM()[0],
              (Json{{"action", "response"}, {"session", 77}, {"cmd", "ask"}, {"params", {{"rep", {{"a", 2}}}}}}));
    EXPECT_EQ(phone->calls().back().cls, NativeBridge::IM_CLASS_ANDROID);

    // Responses to the game's own requests run their callback at once, every time.
    const int64_t session = bridge().registerCallback([&](const Json& rep, const Json&) { got.push_back(rep); });
    phone->imResponse(session, "ask", 1);
    phone->imResponse(session, "ask", 2);
    phone->imResponse(session + 100, "ask", 3);
    EXPECT_EQ(got, (std::vector<Json>{1, 2}));
}

TEST_F(NativeBridgeTest, IosGetsTheClassNameAndAStrjsonRecord) {
    phone = ScriptedNativeSide::install("ios");
    phone->provide("BatteryUtils", "getState");
    EXPECT_TRUE(bridge().invokeNativeExpress("BatteryUtils", "getState", recording()).ok);
    const Json& args = phone->calls().back().args;
    ASSERT_TRUE(args.is_object());
    EXPECT_EQ(Json::parse(args["strjson"].get<std::string>())["engineType"], 1);
    bridge().sendToIM({{"action", "push"}});
    EXPECT_EQ(phone->calls().back().cls, NativeBridge::IM_CLASS_IOS);
}

TEST_F(NativeBridgeTest, AsyncAndDelayRunOnceAtTheirTime) {
    int asyncRuns = 0, delayRuns = 0;
    bridge().async([&] { ++asyncRuns; });
    bridge().delay([&] { ++delayRuns; }, 0.5f);
    EXPECT_EQ(asyncRuns, 0);
    tick();
    EXPECT_EQ(asyncRuns, 1);
    headless.advance(0.4);
    EXPECT_EQ(delayRuns, 0);
    headless.advance(0.2);
    EXPECT_EQ(delayRuns, 1);
    headless.advance(2.0);
    EXPECT_EQ(asyncRuns + delayRuns, 2);
}

class DesktopBridgeTest : public eng::test::HeadlessDirectorTest {};

TEST_F(DesktopBridgeTest, EveryExpressCallIsRefusedAndFreesItsCallback) {
    NativeBridge& bridge = NativeBridge::getInstance();
    EXPECT_EQ(bridge.platformName(), NativeBridge::PLATFORM_WINDOWS);
    bool called = false;
    const ExpressCall call = bridge.invokeNativeExpress(
        kCls, "getState", NativeParams{Json::object(), [&](const Json&, const Json&) { called = true; }}, true);
    EXPECT_FALSE(call.ok);
    EXPECT_EQ(bridge.callbackCount(), 0u);
    EXPECT_FALSE(bridge.invokeNative(kCls, "getState", "{}").has_value());
    headless.stepFrames(2);
    EXPECT_FALSE(called);
}

}  // namespace

namespace {

// Texts from the native side are outside input: broken, truncated, mistyped or deeply nested
// texts are dropped without harm, and the registry keeps working.
TEST_F(NativeBridgeTest, MalformedNativeTextsNeverCrash) {
    phone->enableShell();
    phone->provide(kCls, "getState");
    const int64_t session = bridge().invokeNativeExpress(kCls, "getState", recording()).request["session"];
    const std::vector<std::string> seeds = {
        Json{{"session", session}, {"retValue", {{"a", {1, 2, "x"}}}}, {"persistent", true}}.dump(),
        Json{{"eventName", "CORE_SHOW_TOAST"}, {"params", {{"str", "x"}}}}.dump(),
        Json{{"action", "request"}, {"session", 3}, {"cmd", "c"}, {"params", {{"req", {1}}}}}.dump(),
        Json{{"msgType", 2005}, {"value", "v"}}.dump(),
    };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::vector<std::string> texts = {std::string(200000, '['),
                                      std::string(100000, '{'),
                                      "\xff\xfe",
                                      "null",
                                      "{\"session\":" + std::to_string(session) + ",\"retValue\":" + deep + "}",
                                      "{\"eventName\":\"CORE_SHOW_TOAST\",\"params\":" + deep + "}",
                                      "{\"action\":\"push\",\"cmd\":\"c\",\"params\":{\"req\":" + deep + "}}",
                                      "{\"msgType\":1,\"v\":" + deep + "}",
                                      "{\"session\":" + std::to_string(session) + ",\"persistent\":\"yes\"}",
                                      "{\"action\":\"response\",\"session\":1,\"params\":7}",
                                      "{\"action\":\"push\",\"cmd\":[1],\"params\":null}"};
    uint32_t state = 12345;
    const auto next = [&] { return state = state * 1103515245u + 12345u; };
    for (int i = 0; i < 400; ++i) {
        std::string text = seeds[next() % seeds.size()];
        for (int edits = 1 + next() % 4; edits > 0 && !text.empty(); --edits) {
            const std::size_t at = next() % text.size();
            switch (next() % 3) {
                case 0:
                    text.erase(at, 1 + next() % 5);
                    break;
                case 1:
                    text[at] = static_cast<char>(next() % 256);
                    break;
                default:
                    text.resize(at);
                    break;
            }
        }
        texts.push_back(text);
    }
    testing::internal::CaptureStdout();
    for (const std::string& text : texts) {
        phone->answerText(text);
        phone->raiseEventText(text);
        phone->imText(text);
        phone->shellText(text);
    }
    tick();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("nested deeper than 64"), std::string::npos);
    // A mutated text may still be a sound answer for the session and end it; a new request
    // is answered as usual.
    got.clear();
    const int64_t later = bridge().invokeNativeExpress(kCls, "getState", recording()).request["session"];
    phone->answer(later, "still here");
    tick();
    EXPECT_EQ(got, (std::vector<Json>{"still here"}));

    // Nesting up to the bound is a sound answer.
    const int64_t nested = bridge().invokeNativeExpress(kCls, "getState", recording()).request["session"];
    const int inner = NativeBridge::kMaxDepth - 1;  // the answer record itself is one level
    phone->answerText("{\"session\":" + std::to_string(nested) + ",\"retValue\":" + std::string(inner, '[') +
                      std::string(inner, ']') + "}");
    tick();
    EXPECT_EQ(got.size(), 2u);
}

}  // namespace
