/*
 * Checks how named events reach their listeners: in which order, with what data, and what happens
 * when listeners are added, removed or dispatch again during a dispatch. Most tests register
 * listeners through a helper that logs a name, send an event and compare the log.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/CustomEventDispatcher.h"
#include "engine/core/Director.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class CustomEventDispatcherTest : public eng::test::HeadlessDirectorTest {
protected:
    eng::CustomEventDispatcher& events = director().getService<eng::CustomEventDispatcher>();
    std::vector<std::string> calls;

    // Returns the listener's id, which is what removeListener and hasListener take. The name to
    // log is copied into the callback, so temporaries may be passed.
    uint64_t record(const std::string& name, const std::string& who, int priority = 1) {
        return events.addCustomEventListener(
            name, [this, who](eng::CustomEvent&) { calls.push_back(who); }, priority);
    }
    void send(const std::string& name) {
        eng::CustomEvent event(name);
        events.dispatchEvent(event);
    }
};

TEST_F(CustomEventDispatcherTest, IsOneServiceOfTheDirector) {
    EXPECT_EQ(&director().getService<eng::CustomEventDispatcher>(), &events);
}

TEST_F(CustomEventDispatcherTest, RunsByPriorityThenOrderOfAdding) {
    record("EV", "a", 1);
    record("EV", "b", -1);
    record("EV", "c", 1);
    record("EV", "d", -5);
    record("EV", "e", -1);
    record("OTHER", "x", -10);
    send("EV");
    // Lower numbers run first: -5, then the two at -1, then the two at 1, with equal ones in the
    // order they were added. The listener of OTHER has the lowest number but belongs to another
    // event.
    EXPECT_EQ(calls, (std::vector<std::string>{"d", "b", "e", "a", "c"}));
}

TEST_F(CustomEventDispatcherTest, EveryListenerGetsTheSameEventAndItsValue) {
    int value = 0;
    const void* seen[2] = {};
    for (int i = 0; i < 2; ++i) {
        events.addCustomEventListener("EV", [&, i](eng::CustomEvent& e) {
            seen[i] = &e;
            // any_cast needs the exact stored type, here int*, as the event was given &value. Both
            // listeners add one through it, which makes 2.
            ++*std::any_cast<int*>(e.getUserData());
        });
    }
    eng::CustomEvent event("EV", &value);
    events.dispatchEvent(event);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(seen[0], &event);
    EXPECT_EQ(seen[1], &event);
}

TEST_F(CustomEventDispatcherTest, ChangesDuringADispatch) {
    uint64_t later = 0;
    uint64_t self = 0;
    // The callback captures self and later by reference, because both ids are known only after
    // their add calls return. They are set before the first send.
    self = events.addCustomEventListener("EV", [&](eng::CustomEvent&) {
        calls.push_back("self");
        events.removeListener(self);
        events.removeListener(later);
        record("EV", "added");
    });
    later = record("EV", "later");
    record("EV", "kept");
    send("EV");
    // A listener removed before its turn is skipped even in the running dispatch, and one added
    // during it waits for the next. The removals must not make the loop miss "kept".
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "kept"}));
    calls.clear();
    send("EV");
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "added"}));
    EXPECT_FALSE(events.hasListener(self));
    EXPECT_EQ(events.listenerCount("EV"), 2u);
}

TEST_F(CustomEventDispatcherTest, NestedDispatchRunsToTheEndFirst) {
    events.addCustomEventListener("OUTER", [&](eng::CustomEvent&) {
        calls.push_back("outer start");
        // The inner event is handled completely inside this call, so its entry lands between the
        // two outer ones.
        send("INNER");
        calls.push_back("outer end");
    });
    record("INNER", "inner");
    send("OUTER");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer start", "inner", "outer end"}));
}

TEST_F(CustomEventDispatcherTest, RemovalOfEverythingAndUnknownIds) {
    const uint64_t id = record("EV", "a");
    // Neither an id that was never given out nor 0 may disturb the existing listener.
    events.removeListener(id + 1000);
    events.removeListener(0);
    send("NOBODY");
    EXPECT_TRUE(events.hasListener(id));
    events.removeAllListeners();
    send("EV");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(events.hasListener(id));
    // Ids are not reused, so an old one cannot remove a newer listener.
    const uint64_t next = record("EV", "b");
    EXPECT_NE(next, id);
    events.removeListener(id);
    send("EV");
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

}  // namespace
