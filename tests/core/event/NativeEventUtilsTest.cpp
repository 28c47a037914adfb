/*
 * Puts the twin bus, which runs on the engine's custom event dispatcher, through the same rules as
 * the plain one. A registration here becomes an engine listener of priority -1, so the tests can
 * count listeners on the engine's side and mix in engine listeners of their own. Dispatch sends a
 * Json record through the engine, and the bus's listeners share that one record. The fixture holds
 * the director by pointer, because ending it also ends the registrations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/NativeEventUtils.h"
#include "engine/core/CustomEventDispatcher.h"
#include "engine/core/Director.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// A fresh director per test; the twin bus's registry lives on it.
class NativeEventUtilsTest : public ::testing::Test {
protected:
    // Looked up anew on each call, so it stays right after a test has replaced the director.
    eng::CustomEventDispatcher& engineEvents() { return headless->director().getService<eng::CustomEventDispatcher>(); }
    // The name is captured by value because the callback outlives this call.
    EventCallback note(const std::string& who) {
        return [this, who](Json&) { calls.push_back(who); };
    }

    std::unique_ptr<eng::test::HeadlessDirector> headless = std::make_unique<eng::test::HeadlessDirector>();
    std::vector<std::string> calls;
};

// The engine calls lower priorities first. With -2 and 0 on either side, the bus's listener has to
// come in the middle whatever the order of registration: the engine's 0 is added before "A" and
// still runs after it.
TEST_F(NativeEventUtilsTest, ListenersAreEngineListenersOfPriorityMinusOne) {
    engineEvents().addCustomEventListener(
        "EV", [&](eng::CustomEvent&) { calls.push_back("engine -2"); }, -2);
    engineEvents().addCustomEventListener(
        "EV", [&](eng::CustomEvent&) { calls.push_back("engine 0"); }, 0);
    NativeEventUtils::registeEventListener("A", "EV", note("A"));
    EXPECT_EQ(engineEvents().listenerCount("EV"), 3u);
    NativeEventUtils::dispatchEvent("EV");
    EXPECT_EQ(calls, (std::vector<std::string>{"engine -2", "A", "engine 0"}));

    NativeEventUtils::removeAllListeners("A");
    // Removal by tag has to reach the engine too; the two listeners added directly stay.
    EXPECT_EQ(engineEvents().listenerCount("EV"), 2u);
}

TEST_F(NativeEventUtilsTest, BothTagsReceiveTheSameRecord) {
    // Both listeners add to the same counter, 0 to 1 and 1 to 2, which works out only if they are
    // given one shared record.
    for (const char* tag : {"A", "B"}) {
        NativeEventUtils::registeEventListener(tag, "EV",
                                               [&](Json& e) { e["data"]["seen"] = e["data"].value("seen", 0) + 1; });
    }
    Json event = {{"eventName", "EV"}, {"data", Json::object()}};
    NativeEventUtils::dispatch(event);
    EXPECT_EQ(event["data"]["seen"], 2);
}

TEST_F(NativeEventUtilsTest, DuplicateRegistrationKeepsTheFirstAndLogs) {
    NativeEventUtils::registeListener("A", NativeEventUtils::createEventCustomListener("EV", note("first")));
    testing::internal::CaptureStdout();
    // A duplicate inside a list is skipped by itself: "EV" is refused, while "OTHER" from the same
    // list is registered.
    NativeEventUtils::registeAllListeners("A", {NativeEventUtils::createEventCustomListener("EV", note("second")),
                                                NativeEventUtils::createEventCustomListener("OTHER", note("other"))});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[NATIVEEVENTUTILS] EV listener is register, please check you code, thx"), std::string::npos);
    NativeEventUtils::dispatchEvent("EV");
    NativeEventUtils::dispatchEvent("OTHER");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "other"}));
    // The refused duplicate left no second listener behind in the engine, where it would be called
    // although the bus doesn't know it.
    EXPECT_EQ(engineEvents().listenerCount("EV"), 1u);
}

TEST_F(NativeEventUtilsTest, ThrowingListenerIsReportedAndTheOthersRun) {
    // The exception must not travel up through the engine's dispatch: it ends as text on stdout,
    // and "B" still gets its turn.
    NativeEventUtils::registeEventListener("A", "EV", [](Json&) { throw std::runtime_error("listener failed"); });
    NativeEventUtils::registeEventListener("B", "EV", note("B"));
    testing::internal::CaptureStdout();
    NativeEventUtils::dispatchEvent("EV");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("listener failed"), std::string::npos);
    EXPECT_EQ(calls, std::vector<std::string>{"B"});
}

TEST_F(NativeEventUtilsTest, RemovalFromInsideADispatch) {
    // A drops B before B's turn and drops itself; C stays.
    NativeEventUtils::registeEventListener("A", "EV", [&](Json&) {
        calls.push_back("A");
        NativeEventUtils::removeAllListeners("B");
        NativeEventUtils::removeListenerByListenerId("A", "EV");
    });
    NativeEventUtils::registeEventListener("B", "EV", note("B"));
    NativeEventUtils::registeEventListener("C", "EV", note("C"));
    // A second event under the tag "C" shows that removals under "A" and "B" don't touch other
    // tags.
    NativeEventUtils::registeEventListener("C", "KEPT", note("C kept"));
    NativeEventUtils::dispatchEvent("EV");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
    calls.clear();
    NativeEventUtils::dispatchEvent("EV");
    NativeEventUtils::dispatchEvent("KEPT");
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "C kept"}));
    EXPECT_FALSE(NativeEventUtils::hasListener("A", "EV"));
    // Of the three listeners for "EV" only that of "C" is left in the engine.
    EXPECT_EQ(engineEvents().listenerCount("EV"), 1u);
}

TEST_F(NativeEventUtilsTest, NestedDispatchRunsToCompletionFirst) {
    NativeEventUtils::registeEventListener("A", "OUTER", [&](Json&) {
        calls.push_back("outer start");
        // The inner event is dispatched while the engine is still busy with the outer one, and it
        // finishes before the outer listener goes on.
        NativeEventUtils::dispatchEvent("INNER");
        calls.push_back("outer end");
    });
    NativeEventUtils::registeEventListener("B", "INNER", note("inner"));
    NativeEventUtils::dispatchEvent("OUTER");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer start", "inner", "outer end"}));
}

TEST_F(NativeEventUtilsTest, RecordHoldsDataOnlyWhenGiven) {
    struct Case {
        Json data;
        bool hasData;
    };
    // Null and false count as no data, but 0 is data: the rule isn't the truth value a C++ reader
    // may expect. A sender that must pass false has to wrap it, for example in an object.
    const std::vector<Case> cases = {{nullptr, false}, {false, false}, {0, true}, {"text", true}, {{{"id", 3}}, true}};
    for (const Case& c : cases) {
        Json seen;
        NativeEventUtils::registeEventListener("A", "EV", [&](Json& e) { seen = e; });
        NativeEventUtils::dispatchEvent("EV", c.data);
        // Frees the tag for the next case. Otherwise the next registration would be refused, and
        // the old callback would write to a variable that has ended.
        NativeEventUtils::removeAllListeners("A");
        EXPECT_EQ(seen.value("eventName", ""), "EV") << c.data;
        EXPECT_EQ(seen.contains("data"), c.hasData) << c.data;
        if (c.hasData) {
            EXPECT_EQ(seen["data"], c.data);
        }
    }
}

TEST_F(NativeEventUtilsTest, RecordsAndEventsNotForTheBusAreIgnored) {
    NativeEventUtils::registeEventListener("A", "EV", note("A"));
    NativeEventUtils::dispatchEvent("NOBODY");
    // A record without an event name has nowhere to go and is dropped.
    Json nameless = {{"data", 1}};
    NativeEventUtils::dispatch(nameless);
    // An engine event of the name without a bus record does not reach the bus's listeners.
    eng::CustomEvent foreign("EV", 5);
    // Sent past the bus straight to the engine, this event does reach the engine listener behind
    // "A". The listener has to tell that 5 isn't a record of the bus and leave the callback alone.
    engineEvents().dispatchEvent(foreign);
    EXPECT_TRUE(calls.empty());
}

TEST_F(NativeEventUtilsTest, ARegistrationOfAGoneDirectorDoesNotBlockTheNextOne) {
    NativeEventUtils::registeEventListener("A", "EV", note("old"));
    // The old director must end before the new one begins; a plain assignment would build the new
    // one while the old one still lived.
    headless.reset();
    headless = std::make_unique<eng::test::HeadlessDirector>();
    testing::internal::CaptureStdout();
    NativeEventUtils::registeEventListener("A", "EV", note("new"));
    // The duplicate check must not remember the old director's tags, or the new listener would be
    // refused and nobody would answer.
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("listener is register"), std::string::npos);
    NativeEventUtils::dispatchEvent("EV");
    EXPECT_EQ(calls, std::vector<std::string>{"new"});
}

TEST_F(NativeEventUtilsTest, RegistrationWithoutTagOrCallbackIsLoggedAndRefused) {
    const void* noOwner = nullptr;
    testing::internal::CaptureStdout();
    NativeEventUtils::registeEventListener("", "EV", note("empty text"));
    NativeEventUtils::registeEventListener(noOwner, "EV", note("null owner"));
    NativeEventUtils::registeEventListener("A", "EV", nullptr);
    // An empty tag turns the whole list away, with a message that differs from the one for a
    // single listener.
    NativeEventUtils::registeAllListeners("", {NativeEventUtils::createEventCustomListener("EV", note("list"))});
    NativeEventUtils::removeAllListeners("");
    NativeEventUtils::removeListenerByListenerId(noOwner, "EV");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[NATIVEEVENTUTILS] invalid obj or listener please check"), std::string::npos);
    EXPECT_NE(out.find("[NATIVEEVENTUTILS] invalid obj or __listeners please check"), std::string::npos);
    EXPECT_NE(out.find("[NATIVEEVENTUTILS] invalid __tag"), std::string::npos);
    // Counted in the engine itself, so a refused listener can't hide there unknown to the bus.
    EXPECT_EQ(engineEvents().listenerCount("EV"), 0u);

    NativeEventUtils::registeEventListener("A", "EV", note("A"));
    NativeEventUtils::dispatchEvent("EV");
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}

}  // namespace
