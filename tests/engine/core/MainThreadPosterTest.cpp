#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "support/engine/HeadlessDirector.h"

namespace eng {
namespace {

// A worker that keeps posting while its director goes away: what it posted before runs on
// frames, nothing runs afterwards, later posts are refused, and what the refused and the
// never-run tasks captured is freed (LSan and ASan watch the rest).
TEST(MainThreadPosterTest, ADirectorDroppedWhileAWorkerPostsRunsNothingAfterwards) {
    auto headless = std::make_optional<test::HeadlessDirector>();
    const MainThreadPoster poster = headless->director().getPoster();
    auto ran = std::make_shared<std::atomic<int>>(0);
    std::atomic<bool> directorGone{false};
    std::atomic<int> refusedAfterGone{0};
    std::atomic<bool> stop{false};
    std::thread worker([&, ran] {
        while (!stop) {
            // Each task holds a block of its own, so a task leaked or freed twice shows up.
            auto payload = std::make_shared<std::vector<int>>(64, 7);
            const bool gone = directorGone;
            const bool taken = poster.post([ran, payload] { ran->fetch_add(1); });
            if (gone && !taken) ++refusedAfterGone;
            if (gone && refusedAfterGone > 100) break;
            std::this_thread::yield();
        }
    });
    while (ran->load() < 50) {
        headless->director().update(Director::kFrameInterval);
        std::this_thread::yield();
    }
    headless.reset();
    directorGone = true;
    const int ranAtEnd = ran->load();
    while (refusedAfterGone <= 100) std::this_thread::yield();
    stop = true;
    worker.join();
    EXPECT_EQ(ran->load(), ranAtEnd);
    EXPECT_TRUE(poster.expired());
    EXPECT_FALSE(poster.post([] { FAIL() << "ran after its director"; }));
}

TEST(MainThreadPosterTest, PostsFitWhereAPostFunctionIsTaken) {
    test::HeadlessDirector headless;
    std::function<void(std::function<void()>)> post = headless.director().getPoster();
    int calls = 0;
    post([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    headless.director().update(Director::kFrameInterval);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace eng
