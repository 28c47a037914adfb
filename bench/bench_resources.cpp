// Resource manager hot paths: a layout's worth of textures loaded in the background, drawn
// and released, and the clean-up over many counted keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/manager/ResManager.h"
#include "engine/core/Renderer.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct World {
    eng::test::HeadlessDirector headless;
    res_test::ResTestFiles files{headless.director()};
    ResManager& res = ResManager::getInstance();
};

// 100 pictures of 256 x 128 on disk, mapped as a layout's texture list.
std::vector<std::string> writeLayoutTextures(World& world) {
    std::vector<std::string> paths;
    Json map = Json::object();
    for (int i = 0; i < 100; ++i) {
        std::string path = "bench/layout/img_" + std::to_string(i) + ".png";
        world.files.writeImage(path, 256, 128);
        map[path] = {{"format", i % 2 ? "RGBA8888" : "RGBA4444"}, {"w", 256}, {"h", 128}};
        paths.push_back(path);
    }
    world.res.addResMapTable(map);
    return paths;
}

// Per iteration: the batch is started, frames are stepped (logic only) until it calls back,
// then the list is released and the scene-entry clean-up throws the textures out again.
// Counters: main-thread time of the call that starts the batch, of the worst and the mean
// frame while the load runs, and how many frames took over 1 ms.
void BM_BackgroundLoad100TexturesAndRelease(benchmark::State& state) {
    World world;
    std::vector<std::string> paths = writeLayoutTextures(world);
    eng::Director& director = world.headless.director();
    double worstFrameMs = 0, frameMsSum = 0, startMsSum = 0;
    int64_t frames = 0, framesOver1Ms = 0;
    for (auto _ : state) {
        bool done = false;
        auto start = Clock::now();
        world.res.asynLoadTextures(paths, [&] { done = true; });
        startMsSum += msSince(start);
        auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!done && Clock::now() < deadline) {
            auto frame = Clock::now();
            director.update(eng::Director::kFrameInterval);
            double ms = msSince(frame);
            worstFrameMs = std::max(worstFrameMs, ms);
            frameMsSum += ms;
            ++frames;
            if (ms > 1.0) ++framesOver1Ms;
            std::this_thread::yield();
        }
        if (!done) state.SkipWithError("background load did not finish");
        world.res.removeTextures(paths);
        world.res.removeUnuseTextures();
    }
    state.counters["worst_frame_ms"] = worstFrameMs;
    state.counters["mean_frame_ms"] = frames ? frameMsSum / static_cast<double>(frames) : 0;
    state.counters["start_call_ms"] = startMsSum / static_cast<double>(state.iterations());
    // Preemption on a busy machine lands in single frames; this tells them from real cost.
    state.counters["frames_over_1ms"] = static_cast<double>(framesOver1Ms);
    state.counters["frames_per_load"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BackgroundLoad100TexturesAndRelease)->Unit(benchmark::kMillisecond)->UseRealTime();

// A screen's 100 pictures loaded in the background and drawn, with frames stepped at 60 fps
// in real time (the decoding worker runs between frames, as in play): the batch's callback
// builds the screen's sprites, and frames go on until every picture is on screen. The
// renderer's upload budget spreads the textures' creation over frames. Counters, budgeted
// (argument 1) and unbudgeted (0, for comparison): the worst frame and how many frames took
// over 4 ms, the mean frame while loading, frames until every picture was drawn, and the
// frame of the steady screen.
void BM_Load100TexturesAndDrawAt60Fps(benchmark::State& state) {
    World world;
    std::vector<std::string> paths = writeLayoutTextures(world);
    eng::Director& director = world.headless.director();
    eng::Renderer& renderer = director.getRenderer();
    renderer.setUploadBudget(state.range(0) ? eng::Renderer::kDefaultUploadBudget : 0);
    eng::Node& screen = world.headless.scene().addChild(std::make_unique<eng::Node>());
    const auto interval = std::chrono::microseconds(16667);
    double worstFrameMs = 0, frameMsSum = 0, steadyMs = 0;
    int64_t frames = 0, framesToAllDrawn = 0, framesOver4Ms = 0;
    for (auto _ : state) {
        bool built = false;
        world.res.asynLoadTextures(paths, [&] {
            for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
                auto sprite = world.res.loadSprite(paths[static_cast<std::size_t>(i)]);
                sprite->setScale(0.5f);
                sprite->setPosition(67.f + (i % 10) * 133.f, 38.f + (i / 10) * 75.f);
                screen.addChild(std::move(sprite));
            }
            built = true;
        });
        int64_t framesThisRun = 0;
        auto next = Clock::now();
        auto deadline = next + std::chrono::seconds(30);
        // Until the screen is built and a frame drew it without leaving a texture for later.
        for (bool allDrawn = false; !allDrawn && Clock::now() < deadline;) {
            auto frame = Clock::now();
            director.step(eng::Director::kFrameInterval);
            const double ms = msSince(frame);
            worstFrameMs = std::max(worstFrameMs, ms);
            frameMsSum += ms;
            ++frames;
            ++framesThisRun;
            if (ms > 4.0) ++framesOver4Ms;
            allDrawn = built && renderer.getDeferredUploads() == 0;
            next += interval;
            std::this_thread::sleep_until(next);
        }
        if (!built) state.SkipWithError("background load did not finish");
        framesToAllDrawn = std::max(framesToAllDrawn, framesThisRun);
        auto steady = Clock::now();
        director.step(eng::Director::kFrameInterval);
        steadyMs = std::max(steadyMs, msSince(steady));
        screen.removeAllChildren();
        director.step(eng::Director::kFrameInterval);
        world.res.removeTextures(paths);
        world.res.removeUnuseTextures();
    }
    state.counters["worst_frame_ms"] = worstFrameMs;
    state.counters["mean_frame_ms"] = frames ? frameMsSum / static_cast<double>(frames) : 0;
    state.counters["frames_to_all_drawn"] = static_cast<double>(framesToAllDrawn);
    state.counters["steady_frame_ms"] = steadyMs;
    // Preemption on a busy machine lands in single frames; this tells them from real cost.
    state.counters["frames_over_4ms"] = static_cast<double>(framesOver4Ms);
}
BENCHMARK(BM_Load100TexturesAndDrawAt60Fps)
    ->ArgName("budgeted")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// 2,000 counted keys, half of them released: the clean-up purges those, drops what nothing
// uses and recounts. The released half is counted and released again outside the timing.
void BM_PurgeWith2000CountedKeys(benchmark::State& state) {
    World world;
    auto& textures = eng::DrawServices::of(world.headless.director()).textures();
    std::vector<std::string> kept, released;
    for (int i = 0; i < 2000; ++i) (i % 2 ? kept : released).push_back("bench/key_" + std::to_string(i) + ".png");
    auto count = [&](const std::vector<std::string>& keys) {
        for (const std::string& key : keys) textures.addImage(eng::Image(4, 4), key, eng::PixelFormat::RGBA8888);
        world.res.loadTextures(keys);
    };
    count(kept);
    for (auto _ : state) {
        state.PauseTiming();
        count(released);
        world.res.removeTextures(released);
        state.ResumeTiming();
        world.res.removeUnuseTextures();
    }
    state.counters["counted_keys"] = static_cast<double>(world.res.getCountedKeys());
}
BENCHMARK(BM_PurgeWith2000CountedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

// The manager logs every texture it loads; those lines go to /dev/null here, and the results
// to standard error.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
