#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MainScene.h"
#include "MyApp.h"
#include "config/AppConfig.h"
#include "core/gui/CreatorLoader.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "support/engine/HeadlessDirector.h"

extern char** environ;

namespace {

// A screen of 300 records: containers with sprites, buttons and labels, a tenth of them pinned
// to screen edges.
Json bigLayout() {
    Json nodes = Json::array();
    int id = 2;
    while (id < 302) {
        const int container = id++;
        Json c = {{"type", "Node"},
                  {"id", container},
                  {"parent", 1},
                  {"name", "box"},
                  {"pos", {{"x", (container % 7) * 40 - 120}, {"y", (container % 5) * 30 - 60}}},
                  {"size", {{"w", 200}, {"h", 80}}}};
        if (container % 10 == 2) c["leftAlign"] = 12;
        if (container % 10 == 7) c["topAlign"] = 8;
        nodes.push_back(c);
        for (int k = 0; k < 4 && id < 302; ++k, ++id) {
            Json r = {{"id", id}, {"parent", container}, {"name", "item"}, {"pos", {{"x", 20 * k}, {"y", 10}}}};
            switch (k) {
                case 0:
                    r.update({{"type", "Sprite"}, {"url", "common/common/cmn_btn_17.png"}});
                    break;
                case 1:
                    r.update({{"type", "Button"},
                              {"normal", "common/common/cmn_btn_19.png"},
                              {"press", "common/common/cmn_btn_53.png"},
                              {"size", {{"w", 120}, {"h", 50}}}});
                    break;
                case 2:
                    r.update({{"type", "Label"},
                              {"labelType", 0},
                              {"str", "label"},
                              {"fontSize", 24},
                              {"color", {{"r", 250}, {"g", 220}, {"b", 120}}}});
                    break;
                default:
                    r.update({{"type", "Sprite"},
                              {"url", "common/common/cmn_frame_5.png"},
                              {"scale9", 1},
                              {"size", {{"w", 180}, {"h", 60}}}});
                    break;
            }
            nodes.push_back(r);
        }
    }
    return Json{{"nodes", nodes}};
}

void BM_Build300RecordLayoutWithAlignment(benchmark::State& state) {
    eng::test::HeadlessDirector hd;
    AppConfig::applyDesignResolution(hd.director());
    ResManager& res = ResManager::getInstance();
    res.addResMap("common.TextureMap");
    res.loadTextures({"common/common/cmn_btn_17.png", "common/common/cmn_frame_5.png"});
    const Json layout = bigLayout();
    for (auto _ : state) {
        auto root = CreatorLoader::buildTree(hd.director(), layout, "bench.json");
        benchmark::DoNotOptimize(root.get());
    }
    state.counters["records"] = static_cast<double>(layout["nodes"].size());
}
BENCHMARK(BM_Build300RecordLayoutWithAlignment)->Unit(benchmark::kMillisecond);

// In one process: a director, the whole start, frames until the update screen is on the
// scene layer, then that frame drawn.
void BM_StartToFirstFrameOfTheStartScene(benchmark::State& state) {
    int framesNeeded = 0;
    for (auto _ : state) {
        eng::DirectorConfig config;
        config.headless = true;
        config.searchPaths = AppConfig::searchPaths();
        auto director = std::make_unique<eng::Director>(config);
        AppConfig::applyDesignResolution(*director);
        auto app = std::make_unique<MyApp>(*director);
        app->onCreate();
        app->run();
        int frames = 0;
        while (frames < 600 && !SceneManager::getInstance().getRunScene()) {
            director->step(eng::Director::kFrameInterval);
            ++frames;
        }
        director->step(eng::Director::kFrameInterval);
        framesNeeded = frames + 1;
        if (!SceneManager::getInstance().getRunScene()) state.SkipWithError("the start scene never came up");
        // Tearing down is not part of the start.
        state.PauseTiming();
        app.reset();
        director.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = framesNeeded;
}
BENCHMARK(BM_StartToFirstFrameOfTheStartScene)->Unit(benchmark::kMillisecond)->Iterations(10);

// The program itself, headless, from exec to exit after the frames that bring up and draw
// the start scene (no screenshot: encoding the picture is not part of the start).
void BM_ProcessStartHeadless(benchmark::State& state) {
    const std::string program = std::string(PHZ_RES_BUILD_DIR) + "/../src/phz";
    std::vector<std::string> args = {program, "--headless", "--frames", "4"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
    }
}
BENCHMARK(BM_ProcessStartHeadless)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// What a shell sees: `phz --headless --frames 1` from exec until it has drawn its first frame
// and exited (the exit is included, so this bounds the start from above). The start finds its
// project.json and font, so it reads no missing file.
void BM_ExecToFirstFrame(benchmark::State& state) {
    const std::string program = std::string(PHZ_RES_BUILD_DIR) + "/../src/phz";
    char dir[] = "/tmp/phz-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::vector<std::string> args = {program, "--headless", "--frames", "1", "--writable-dir", dir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ExecToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
