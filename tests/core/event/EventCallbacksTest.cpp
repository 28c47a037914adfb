/*
 * Stashes callbacks under integer tokens and checks that call and take both spend the token. Call
 * runs the callback itself; take hands it over for the receiver to run.
 */
#include <gtest/gtest.h>

#include "core/event/EventCallbacks.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class EventCallbacksTest : public eng::test::HeadlessDirectorTest {};

TEST_F(EventCallbacksTest, ACallbackRunsOnceThroughItsTokenAndNeverThroughAnother) {
    EventCallbacks& callbacks = EventCallbacks::getInstance();
    std::vector<Json> got;
    const int64_t token = callbacks.stash([&](const Json& r) { got.push_back(r); });
    EXPECT_EQ(callbacks.stash({}), 0);
    // The neighbouring number, the right number as text, null and 0 all miss and leave the entry
    // alone. 0 is also what stashing an empty callback returns, so it can stand for no callback.
    for (const Json& wrong : {Json(token + 1), Json(std::to_string(token)), Json(), Json(0)})
        EXPECT_FALSE(callbacks.call(wrong)) << wrong;
    EXPECT_TRUE(callbacks.has(token));
    EXPECT_TRUE(callbacks.call(token, {{"ok", 1}}));
    EXPECT_FALSE(callbacks.call(token)) << "once";
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Json{{"ok", 1}}));
    // A failing callback is reported and forgotten like any other.
    const int64_t failing = callbacks.stash([](const Json&) { throw std::runtime_error("boom"); });
    EXPECT_TRUE(callbacks.call(failing));
    EXPECT_EQ(callbacks.size(), 0u);

    // A receiver that answers more than once takes the callback out: the token is spent.
    int answers = 0;
    const int64_t kept = callbacks.stash([&answers](const Json&) { ++answers; });
    EXPECT_FALSE(callbacks.take(Json(kept + 1))) << "another token takes nothing";
    const EventCallbacks::Callback taken = callbacks.take(kept);
    ASSERT_TRUE(taken);
    // The taken copy no longer depends on the store, so it can run twice.
    taken(nullptr);
    taken(nullptr);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(callbacks.has(kept));
    EXPECT_FALSE(callbacks.take(kept));
}

}  // namespace
