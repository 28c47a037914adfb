/*
 * Drives the timer service with simulated time from a headless director and counts callback runs.
 * A timer needs a node to tick on, so init must be given a live node before scheduling, and
 * scheduling yields an empty handle without one. The service lives exactly as long as its
 * director, and these tests cover that lifetime as well as repeats, one-shots, cancelling and
 * failing callbacks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/util/ScheduleUtils.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class ScheduleUtilsTest : public eng::test::HeadlessDirectorTest {
protected:
    void SetUp() override { ScheduleUtils::getInstance().init(scene()); }
    // Initialised after the base class is constructed, so the lookup finds the director the base
    // has made. SetUp runs later still.
    ScheduleUtils& timers = ScheduleUtils::getInstance();
};

TEST_F(ScheduleUtilsTest, RepeatFirstFiresOneIntervalLaterAndStopsOnCancel) {
    int calls = 0;
    auto handle = timers.schedule([&] { ++calls; }, 1.f);
    ASSERT_TRUE(handle.has_value());
    headless.advance(0.5);
    EXPECT_EQ(calls, 0);
    // 1.05 seconds have now passed. The extra 0.05 keeps the check clear of rounding at the exact
    // interval.
    headless.advance(0.55);
    EXPECT_EQ(calls, 1);
    // At 3.05 seconds the calls due at 1, 2 and 3 have run.
    headless.advance(2.0);
    EXPECT_EQ(calls, 3);
    timers.unSchedule(handle);
    headless.advance(3.0);
    EXPECT_EQ(calls, 3);
    timers.unSchedule(handle);  // twice is fine
}

TEST_F(ScheduleUtilsTest, OneShotRunsOnceAndAFailingCallbackDoesNotStopTimers) {
    int calls = 0;
    auto once = timers.performWithDelay([&] { ++calls; }, 0.3f);
    // This timer throws again and again within the second, while the one-shot must still run and
    // the failing timer itself must stay active.
    auto failing = timers.schedule([] { throw std::runtime_error("timer failed"); }, 0.1f);
    testing::internal::CaptureStdout();
    headless.advance(1.0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(once->isActive());
    EXPECT_TRUE(failing->isActive());
    timers.unSchedule(once);  // already ran out
}

TEST_F(ScheduleUtilsTest, ASecondInstanceIsLoggedAndRefusedInEveryBuild) {
    EXPECT_EQ(&ScheduleUtils::getInstance(), &timers);
    testing::internal::CaptureStdout();
    // The fixture's director already holds an instance, so the constructor must throw, after
    // logging the reason.
    EXPECT_THROW(ScheduleUtils second(director()), std::logic_error);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("single model"), std::string::npos);
    // The refusal leaves the one instance working.
    int calls = 0;
    timers.performWithDelay([&] { ++calls; }, 0.1f);
    headless.advance(0.2);
    EXPECT_EQ(calls, 1);
}

TEST(ScheduleUtilsLifetimeTest, TheInstanceEndsWithItsDirector) {
    // No director exists at this point, so the lookup throws instead of making an instance.
    EXPECT_THROW(ScheduleUtils::getInstance(), std::logic_error);
    for (int run = 0; run < 2; ++run) {
        eng::test::HeadlessDirector headless;  // a new director makes its own, without a refusal
        ScheduleUtils& timers = ScheduleUtils::getInstance();
        // The new instance has not been through init yet, so a handle here would mean state
        // carried over from the earlier run.
        EXPECT_FALSE(timers.performWithDelay([] {}, 1.f).has_value()) << "a ticker left from the last director";
        timers.init(headless.scene());
        EXPECT_TRUE(timers.performWithDelay([] {}, 1.f).has_value());
    }
}

TEST_F(ScheduleUtilsTest, NothingWithoutATickerNode) {
    auto ticker = std::make_unique<eng::Node>();
    timers.init(*ticker);
    // The node dies after init. The service must notice this and not schedule on a dangling node.
    ticker.reset();
    EXPECT_FALSE(timers.performWithDelay([] {}, 1.f).has_value());
    EXPECT_FALSE(timers.schedule([] {}, 1.f).has_value());
    std::optional<eng::ActionHandle> none;
    // An empty handle is accepted, so callers can cancel without checking whether scheduling
    // worked.
    timers.unSchedule(none);
}

}  // namespace
