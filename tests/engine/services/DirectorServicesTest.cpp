/*
 * Runs the engine's services together inside a headless director, where the other tests use them
 * singly. The fixture configures a temporary writable directory, registers the services and lets
 * each test fetch them by type. Network and audio work proceeds on other threads while its
 * callbacks are delivered by frames, so a test that waits for one has to step the director itself.
 */
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clipboard.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/EngineServices.h"

#include "HttpTestServer.h"
#include "TempDir.h"
#include "ToneFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

class DirectorServicesTest : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last, so the folder still exists while the director
    // and its services shut down.
    TempDir dir;
    // Before the director, so that the client (and its kept-alive connection) ends first.
    HttpTestServer server;
    std::optional<eng::Director> director;

    void SetUp() override {
        eng::DirectorConfig config;
        config.headless = true;
        config.writableDir = dir / "data";
        // One path lacks the final slash and the other has it; both must come out with exactly
        // one.
        config.searchPaths = {dir / "packaged", "relative/res/"};
        director.emplace(config);
        eng::createEngineServices(*director);
        // Added separately, after the common set has been registered.
        director->createService<eng::AudioEngine>();
    }

    // Steps frames until `done` holds, for at most ten seconds of real time: the work
    // behind it runs on real threads.
    template <class Pred>
    bool stepUntil(Pred done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Each step advances engine time by one fixed interval however little real time has
            // passed, so frames may run much faster than normal.
            director->update(eng::Director::kFrameInterval);
            std::this_thread::yield();
        }
        // Asks once more, because the condition may have become true just as the deadline ended
        // the loop.
        return done();
    }
};

TEST_F(DirectorServicesTest, ServicesUseTheConfiguredWritableDirectory) {
    auto& files = director->getService<eng::FileUtils>();
    EXPECT_EQ(files.getWritablePath(), dir / "data/");
    // The search paths are the configuration's, each ending in one slash.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{dir / "packaged/", "relative/res/"}));
    auto& store = director->getService<eng::KeyValueStore>();
    EXPECT_EQ(store.path(), dir / "data/UserDefault.sqlite");
    EXPECT_TRUE(store.setBoolForKey("KEY_PLAY_EFFECT", false));
    // The bare file name is found through the writable directory, where the store keeps its
    // database.
    EXPECT_TRUE(files.isFileExist(eng::KeyValueStore::kFileName));
    EXPECT_EQ(&director->getService<eng::FileUtils>(), &files);
    director->getService<eng::Clipboard>().setText("copied");
    EXPECT_EQ(director->getService<eng::Clipboard>().getText(), "copied");
}

TEST_F(DirectorServicesTest, HttpCompletionArrivesInAFrameOnTheMainThread) {
    server.server().Get("/v", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"version\":\"1.0.1\"}", "application/json");
    });
    server.start();
    std::optional<eng::HttpResponse> got;
    std::thread::id thread;
    eng::HttpRequest req;
    req.url = server.url("/v");
    director->getService<eng::HttpClient>().send(req, [&](const eng::HttpResponse& r) {
        got = r;
        thread = std::this_thread::get_id();
    });
    ASSERT_TRUE(stepUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->succeeded());
    EXPECT_EQ(got->body, "{\"version\":\"1.0.1\"}");
    // Since the callback runs inside update() on this thread, the captured locals need no lock.
    EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(DirectorServicesTest, AudioFinishArrivesInAFrame) {
    auto& audio = director->getService<eng::AudioEngine>();
    ASSERT_TRUE(audio.isAvailable());
    // The writable path already ends in a slash, so the name is appended directly, and play2d can
    // then find the file by its bare name.
    writeTone(director->getService<eng::FileUtils>().getWritablePath() + "tick.wav", 20);
    bool finished = false;
    int id = audio.play2d("tick.wav");
    ASSERT_NE(id, eng::AudioEngine::INVALID_AUDIO_ID);
    audio.setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    EXPECT_TRUE(stepUntil([&] { return finished; }));
}

}  // namespace
