#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "core/message/grpc/GrpcChannelService.h"
#include "core/message/grpc/GrpcServiceManager.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// A service made apart from the manager outlives its director: its worker threads keep
// reporting after the director that was alive when it was made is gone. Those reports are
// dropped; nothing runs on the freed director (ASan would say so).
TEST(GrpcServiceManagerTest, ReportsOfAServiceThatOutlivesItsDirectorAreDropped) {
    std::optional<eng::test::HeadlessDirector> headless(std::in_place);
    const GrpcServiceManager::Poster poster = GrpcServiceManager::getInstance().currentPoster();
    bool ran = false;
    poster([&] { ran = true; });
    headless->director().update(0.f);
    EXPECT_TRUE(ran);

    auto posts = std::make_shared<std::atomic<int>>(0);
    auto counting = [posts, poster](std::function<void()> fn) {
        ++*posts;
        poster(std::move(fn));
    };
    // Nobody listens on port 1: the channel keeps failing on gRPC's threads.
    auto service = std::make_unique<GrpcChannelService>("127.0.0.1:1", "", counting);
    int reports = 0;
    service->setStateDelegate([&](int) { ++reports; });
    ASSERT_TRUE(service->openCall("/ClientConnectorService/connect", "hello", GrpcService::CALL_BIDI_STREAM,
                                  [&](int, const std::string&, const std::string&) { ++reports; }, {}, {}));
    headless.reset();
    // The manager's own poster, straight after the director went: the task is dropped (with the
    // old raw director pointer this ran on freed memory).
    poster([&] { ++reports; });
    // gRPC's threads may report again (a state change, the failed call) while no director is
    // left to step; whatever they post is dropped. Give them real time for it.
    const int before = posts->load();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (posts->load() == before && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    service.reset();
    EXPECT_EQ(reports, 0);
}

}  // namespace
