/*
 * Drives the event bus through registration, dispatch and removal, and checks what the listeners
 * see. A listener is filed under its tag and event name together, and dispatch hands the same
 * mutable Json record to the listeners in turn, so one listener's change reaches the next and the
 * caller. Order between tags isn't relied on: where several tags share an event, the tests compare
 * counts. Refusals and listener errors show up as text on stdout, so it is captured around those
 * calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/EventRun.h"
#include "core/event/EventUtils.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

// The bus lives on the director: a fresh one per test starts with no listeners.
class EventUtilsTest : public eng::test::HeadlessDirectorTest {
protected:
    std::vector<std::string> calls;
};

TEST_F(EventUtilsTest, BothTagsReceiveTheSameRecord) {
    EventUtils::registeEventListener("A", "EV", [&](Json& e) {
        calls.push_back("A");
        e["data"]["seen"] = e["data"].value("seen", 0) + 1;
    });
    EventUtils::registeEventListener("B", "EV", [&](Json& e) {
        calls.push_back("B");
        e["data"]["seen"] = e["data"].value("seen", 0) + 1;
    });
    // The data starts as an empty object because Json::value throws on null. The first listener
    // finds no "seen" and writes 1, the second reads 1 and writes 2; with a copy for each listener
    // the caller's record would stay empty.
    Json event = {{"eventName", "EV"}, {"data", Json::object()}};
    EventUtils::dispatch(event);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(event["data"]["seen"], 2);
}

TEST_F(EventUtilsTest, DuplicateRegistrationKeepsTheFirstAndLogs) {
    EventUtils::registeEventListener("A", "EV", [&](Json&) { calls.push_back("first"); });
    testing::internal::CaptureStdout();
    // Same tag and same name: the new callback is refused, not swapped in, so a caller that wants
    // to replace a listener has to remove the old one first.
    EventUtils::registeEventListener("A", "EV", [&](Json&) { calls.push_back("second"); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[EVENTUTILS] EV listener is register, please check you code, thx"), std::string::npos);
    EventUtils::dispatchEvent("EV");
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(EventUtilsTest, ThrowingListenerDoesNotStopTheOthers) {
    // Two more listeners are registered so that, wherever the throwing one falls in the order, the
    // count of 2 shows that neither was lost.
    EventUtils::registeEventListener("A", "EV", [](Json&) { throw std::runtime_error("listener failed"); });
    EventUtils::registeEventListener("B", "EV", [&](Json&) { calls.push_back("B"); });
    EventUtils::registeEventListener("C", "EV", [&](Json&) { calls.push_back("C"); });
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(EventUtils::dispatchEvent("EV"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("listener failed"), std::string::npos);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventUtilsTest, RemovalDuringDispatchSkipsTheRemoved) {
    // Whichever runs first removes the other two tags; exactly one listener may run.
    for (const char* tag : {"A", "B", "C"}) {
        // The tag is captured by value, since the loop variable changes before the callback runs.
        EventUtils::registeEventListener(tag, "EV", [this, tag](Json&) {
            calls.push_back(tag);
            for (const char* other : {"A", "B", "C"})
                if (std::string(other) != tag) EventUtils::removeAllListeners(other);
        });
    }
    EventUtils::dispatchEvent("EV");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(EventUtils::hasListener(calls[0], "EV"));

    // The removals were lasting: a second dispatch reaches the survivor alone, which finds nothing
    // more to remove.
    calls.clear();
    EventUtils::dispatchEvent("EV");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventUtilsTest, ListenerRemovingItselfByNameFinishesAndIsGone) {
    // The callback drops its own registration while it is running, so the bus has to keep it alive
    // until it returns. The second "EV" then reaches nobody, and "OTHER" still answers because
    // removal by name spares the tag's other events.
    EventUtils::registeEventListener("A", "EV", [&](Json&) {
        calls.push_back("A");
        EventUtils::removeListenerByListenerId("A", "EV");
    });
    EventUtils::registeEventListener("A", "OTHER", [&](Json&) { calls.push_back("A-other"); });
    EventUtils::dispatchEvent("EV");
    EventUtils::dispatchEvent("EV");
    EventUtils::dispatchEvent("OTHER");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A-other"}));
}

TEST_F(EventUtilsTest, NestedDispatchRunsToCompletionFirst) {
    EventUtils::registeEventListener("A", "OUTER", [&](Json&) {
        calls.push_back("outer-begin");
        // Dispatch is synchronous: the inner listener has finished before this call returns. The
        // number 7 arrives as data and dumps as "7", hence "inner-7".
        EventUtils::dispatchEvent("INNER", 7);
        calls.push_back("outer-end");
    });
    EventUtils::registeEventListener("B", "INNER", [&](Json& e) { calls.push_back("inner-" + e["data"].dump()); });
    EventUtils::dispatchEvent("OUTER");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-begin", "inner-7", "outer-end"}));
}

TEST_F(EventUtilsTest, RecordHoldsDataOnlyWhenGiven) {
    std::vector<Json> seen;
    EventUtils::registeEventListener("A", "EV", [&](Json& e) { seen.push_back(e); });
    EventUtils::dispatchEvent("EV");
    // A data value of false counts as no data, just like leaving the argument out, so a listener
    // can't tell the two apart.
    EventUtils::dispatchEvent("EV", false);
    EventUtils::dispatchEvent("EV", "text");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (Json{{"eventName", "EV"}}));
    EXPECT_FALSE(seen[1].contains("data"));
    EXPECT_EQ(seen[2]["data"], "text");
}

// A run of dispatches builds each record in place of the last, and still gives each listener
// exactly what a lone dispatch gives: what a listener changed or added is gone the next time.
TEST_F(EventUtilsTest, ARunOfDispatchesGivesEachListenerAFreshRecord) {
    std::vector<Json> seen;
    EventUtils::registeEventListener("A", "EV", [&](Json& e) {
        // The copy is taken before the record is spoiled. It has to come first: for the data
        // "text" the next line throws, because a string can't be indexed by a key.
        seen.push_back(e);
        e["data"]["seen"] = true;
        e["extra"] = 1;
    });
    EventUtils::registeEventListener("A", "EV2", [&](Json& e) {
        seen.push_back(e);
        // Leaves a record that isn't an object at all, which the next dispatch of the run must
        // recover from.
        e = "replaced";
    });
    EventRun run;
    // Each neighbour differs in shape so that leftovers would show: the second has no "name", the
    // third gives no data at all, and the fourth is plain text where an object stood before.
    const Json records[] = {{{"id", 1}, {"name", "a"}}, {{"id", 2}}, nullptr, "text", {{"id", 3}, {"name", "c"}}};
    for (const Json& data : records) run.dispatch("EV", data);
    run.dispatch("NOBODY_LISTENS", records[0]);
    run.dispatch("EV2", records[1]);
    run.dispatch("EV", records[4]);
    // Five records, none for the name without listeners, one for "EV2" and one last "EV" make 7.
    ASSERT_EQ(seen.size(), 7u);
    for (size_t i = 0; i < 5; ++i) {
        Json lone;
        // "B" is registered and removed again in each round, because a second registration under
        // the same tag and name would be refused and would leave lone empty.
        EventUtils::registeEventListener("B", "LONE", [&](Json& e) { lone = e; });
        EventUtils::dispatchEvent("LONE", records[i]);
        EventUtils::removeAllListeners("B");
        // Only the name may differ between the two ways of dispatching, so it is set equal before
        // the comparison.
        lone["eventName"] = "EV";
        EXPECT_EQ(seen[i], lone) << i;
    }
    EXPECT_EQ(seen[5], (Json{{"eventName", "EV2"}, {"data", records[1]}}));
    EXPECT_EQ(seen[6], (Json{{"eventName", "EV"}, {"data", records[4]}})) << "after a listener replaced the record";
}

TEST_F(EventUtilsTest, NameWithoutListenersAndObjectTags) {
    EXPECT_NO_THROW(EventUtils::dispatchEvent("NOBODY_LISTENS"));
    // Null, a bare string and a name that isn't text: none gives an event name to look up, and
    // dispatch has to ignore them without throwing.
    for (Json malformed : {Json(), Json("EV"), Json{{"eventName", 1}}})
        EXPECT_NO_THROW(EventUtils::dispatch(malformed));
    int owner = 0;
    // The address serves as the tag, so removing by the same address drops this listener and
    // leaves the one with a text tag.
    EventUtils::registeEventListener(&owner, "EV", [&](Json&) { calls.push_back("object"); });
    EventUtils::registeEventListener("A", "EV", [&](Json&) { calls.push_back("text"); });
    EventUtils::removeAllListeners(&owner);
    EventUtils::dispatchEvent("EV");
    EXPECT_EQ(calls, std::vector<std::string>{"text"});
}

TEST_F(EventUtilsTest, RegistrationWithoutTagOrCallbackIsLoggedAndRefused) {
    // A null owner counts as no tag, just as empty text does.
    const void* noOwner = nullptr;
    struct Case {
        EventTag tag;
        EventCallback callback;
        const char* line;
    };
    const std::vector<Case> cases = {
        {EventTag(""), [&](Json&) { calls.push_back("empty text"); }, "invalid obj or listener please check"},
        {EventTag(noOwner), [&](Json&) { calls.push_back("null owner"); }, "invalid obj or listener please check"},
        {EventTag("A"), nullptr, "invalid obj or listener please check"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        EventUtils::registeEventListener(c.tag, "EV", c.callback);
        EXPECT_NE(testing::internal::GetCapturedStdout().find(c.line), std::string::npos) << c.tag.key();
    }
    testing::internal::CaptureStdout();
    // An empty tag refuses the whole list, with a message of its own.
    EventUtils::registeAllListeners(
        "", {EventUtils::createEventCustomListener("EV", [&](Json&) { calls.push_back("list"); })});
    EventUtils::removeAllListeners("");
    EventUtils::removeListenerByListenerId(noOwner, "EV");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("invalid obj or __listeners please check"), std::string::npos);
    EXPECT_NE(out.find("invalid __tag"), std::string::npos);

    // The refused callbacks would add to calls if one had been filed after all.
    EventUtils::dispatchEvent("EV");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(EventUtils::hasListener("", "EV"));
    EXPECT_FALSE(EventUtils::hasListener("A", "EV"));

    // A proper tag and callback still register after the refusals.
    EventUtils::registeEventListener("A", "EV", [&](Json&) { calls.push_back("A"); });
    EventUtils::dispatchEvent("EV");
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}

TEST(EventUtilsLifetimeTest, ListenersEndWithTheirDirector) {
    int calls = 0;
    // Held by pointer so that this director can end in the middle of the test, before the second
    // one begins.
    auto first = std::make_unique<eng::test::HeadlessDirector>();
    EventUtils::registeEventListener("A", "EV", [&](Json&) { ++calls; });
    EventUtils::dispatchEvent("EV");
    first.reset();

    // Without a director nothing is filed and nothing is reached.
    testing::internal::CaptureStdout();
    EventUtils::registeEventListener("B", "EV", [&](Json&) { ++calls; });
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no director"), std::string::npos);
    EventUtils::dispatchEvent("EV");

    eng::test::HeadlessDirector second;
    EXPECT_FALSE(EventUtils::hasListener("A", "EV"));
    EventUtils::dispatchEvent("EV");
    // Just the first dispatch counted: the one without a director and the one on the new director
    // found no listener.
    EXPECT_EQ(calls, 1);
    testing::internal::CaptureStdout();
    EventUtils::registeEventListener("A", "EV", [&](Json&) { ++calls; });  // the tag is free again
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("listener is register"), std::string::npos);
    EventUtils::dispatchEvent("EV");
    EXPECT_EQ(calls, 2);
}

}  // namespace
