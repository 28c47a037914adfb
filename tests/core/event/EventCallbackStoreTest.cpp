/*
 * Files callbacks under Json tokens and takes them back: a token yields its callback once, and
 * foreign values yield an empty one.
 */
#include <gtest/gtest.h>

#include "core/event/EventCallbackStore.h"
#include "support/engine/HeadlessDirector.h"

TEST(EventCallbackStore, ACallbackIsTakenOnceByItsValue) {
    eng::test::HeadlessDirector hd;
    int calls = 0;
    const Json first = EventCallbackStore::put([&] { ++calls; });
    const Json second = EventCallbackStore::put([&] { calls += 10; });
    ASSERT_NE(first, second);
    EventCallbackStore::Callback taken = EventCallbackStore::take(second);
    ASSERT_TRUE(taken);
    taken();
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(EventCallbackStore::take(second)) << "taken already";
    // Null, a bare number, an id given as text and an unknown id must all miss.
    for (const Json& other : {Json(), Json(3), Json{{"eventCallback", "1"}}, Json{{"eventCallback", 999}}})
        EXPECT_FALSE(EventCallbackStore::take(other)) << other.dump();
    EventCallbackStore::take(first)();
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(EventCallbackStore::put({}).is_null()) << "nothing to file";
}
