#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "BenchStats.h"
#include "BuildPaths.h"
#include "MainScene.h"
#include "MyApp.h"
#include "common/controller/ItemController.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/gui/CreatorLoader.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "engine/draw/Sprite.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Md5.h"
#include "engine/ui/EngineServices.h"
#include "journey/check/OverlapCheck.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/run.h"
#include "lobby/views/bg/LobbyBg.h"
#include "lobby/views/common/LobbyPanels.h"
#include "lobby/views/panel/bag/BagPanel.h"
#include "lobby/views/scene/LobbyScene.h"
#include "lobby/views/scene/UpdateScene.h"
#include "peer/PeerHttp.h"
#include "peer/PeerServer.h"
#include "platform/PlatformManager.h"
#include "sdk/desktop/DesktopUpdateShell.h"
#include "sdk/vudara/UpdateManifest.h"
#include "support/HotUpdateFolder.h"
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
    state.counters["cpu_per_layout"] = bench::cpuPerIteration(state);
}
BENCHMARK(BM_Build300RecordLayoutWithAlignment)->Unit(benchmark::kMillisecond);

// A screen of 300 records laid out as a screen should be: rows of plates, each with an icon,
// a captioned button and a label side by side, no two texts on each other.
Json tidyLayout() {
    Json nodes = Json::array();
    int id = 2;
    for (int row = 0; id < 302; ++row) {
        const int plate = id++;
        nodes.push_back({{"type", "Sprite"},
                         {"id", plate},
                         {"parent", 1},
                         {"name", "plate"},
                         {"url", "common/common/cmn_frame_5.png"},
                         {"scale9", 1},
                         {"size", {{"w", 300}, {"h", 36}}},
                         {"pos", {{"x", (row % 4) * 320 - 480}, {"y", (row / 4) * 38 - 340}}}});
        for (int k = 0; k < 3 && id < 302; ++k, ++id) {
            Json r = {{"id", id}, {"parent", plate}, {"name", "item"}, {"pos", {{"x", 50 + 100 * k}, {"y", 18}}}};
            if (k == 1) {
                r.update(
                    {{"type", "Button"}, {"normal", "common/common/cmn_btn_19.png"}, {"size", {{"w", 90}, {"h", 30}}}});
            } else {
                r.update({{"type", "Label"}, {"labelType", 0}, {"str", "label"}, {"fontSize", 20}});
            }
            nodes.push_back(r);
        }
    }
    return Json{{"nodes", nodes}};
}

// The overlap check the screenshot tests run, over a shown screen of 300 records: arg 0 a tidy
// screen (every pair of texts compared, none overlapping), arg 1 the crowded one above, where
// most pairs overlap and each fault is written out.
void BM_OverlapCheckOf300RecordScreen(benchmark::State& state) {
    eng::test::HeadlessDirector hd;
    AppConfig::applyDesignResolution(hd.director());
    ResManager& res = ResManager::getInstance();
    res.addResMap("common.TextureMap");
    res.loadTextures({"common/common/cmn_btn_17.png", "common/common/cmn_btn_19.png", "common/common/cmn_frame_5.png"});
    const Json layout = state.range(0) == 0 ? tidyLayout() : bigLayout();
    auto& root = hd.scene().addChild(CreatorLoader::buildTree(hd.director(), layout, "bench.json"));
    root.setPosition(667.f, 375.f);
    hd.stepFrames(1);
    size_t faults = 0;
    for (auto _ : state) {
        const auto found = journey::OverlapCheck::run(hd.scene(), hd.director().getDesignSize());
        faults = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["faults"] = static_cast<double>(faults);
    state.counters["records"] = static_cast<double>(layout["nodes"].size());
}
BENCHMARK(BM_OverlapCheckOf300RecordScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// In one process: a director, the whole start, frames until the update screen is on the
// scene layer, then that frame drawn. The screen's pictures are decoded on workers, so a frame
// with nothing posted waits for them a moment, as a window's frame waits for the display: run
// flat out, hundreds of frames pass before the first picture arrives and the start seems to
// hang (it is then reported, once the director is gone, and the row stops).
void BM_StartToFirstFrameOfTheStartScene(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    int framesNeeded = 0;
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = Clock::now();
        eng::DirectorConfig config;
        config.headless = true;
        config.searchPaths = AppConfig::searchPaths();
        auto director = std::make_unique<eng::Director>(config);
        eng::createEngineServices(*director);
        auto app = std::make_unique<MyApp>(*director);
        app->onCreate();
        AppConfig::applyDesignResolution(*director);
        app->run();
        int frames = 0;
        const auto giveUp = start + std::chrono::seconds(30);
        while (!SceneManager::getInstance().getRunScene() && Clock::now() < giveUp) {
            const auto until = Clock::now() + std::chrono::milliseconds(1);
            while (director->pendingPosts() == 0 && Clock::now() < until)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            director->step(eng::Director::kFrameInterval);
            ++frames;
        }
        const bool shown = SceneManager::getInstance().getRunScene() != nullptr;
        director->step(eng::Director::kFrameInterval);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        framesNeeded = frames + 1;
        // Tearing down is not part of the start.
        state.PauseTiming();
        app.reset();
        director.reset();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the start scene never came up");
            break;
        }
    }
    state.counters["frames"] = framesNeeded;
    state.counters["median_ms"] = bench::median(us) / 1000;
    state.counters["worst_ms"] = bench::percentile(us, 1.0) / 1000;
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

// The open bag rebuilt after an item push: 100 tiles made again from the store's records, with
// the tile layout and its pictures already loaded (no texture decoding in the loop).
void BM_RebuildOpenBagOf100Tiles(benchmark::State& state) {
    constexpr int kKinds = 100;
    eng::test::HeadlessDirector headless;
    AppConfig::applyDesignResolution(headless.director());
    ResManager::getInstance().addResMap("common.TextureMap");
    ResManager::getInstance().addResMap("lobby.TextureMap");
    SceneManager::getInstance().init(&headless.scene());
    BagPanel::registerClass();
    ItemController& store = ItemController::getInstance();
    store.clear();
    Json configs = Json::array();
    Json records = Json::array();
    for (int id = 1; id <= kKinds; ++id) {
        configs.push_back({{"itemId", id}, {"name", "道具"}, {"kind", "item"}, {"isVisible", 1}, {"useExpire", ""}});
        records.push_back({{"itemId", id}, {"num", 1}, {"userGoodsId", 1000 + id}, {"expireTime", ""}});
    }
    for (int id : ItemController::FIXED_CONFIG_IDS) {
        if (id < 1 || id > kKinds) configs.push_back({{"itemId", id}});
    }
    store.processItemConfig({{"itemConfList", configs}}, "");
    store.updateItemList({{"itemList", records}});
    store.openBagPanel();
    headless.pumpUntil([] {
        BasePanel* bag = PanelManager::getInstance().getPanel("BagPanel");
        return bag && bag->isActive();
    });
    auto* bag = dynamic_cast<BagPanel*>(PanelManager::getInstance().getPanel("BagPanel"));
    if (!bag || bag->getShownItems().size() != kKinds) {
        state.SkipWithError(bag ? ("the bag lists " + std::to_string(bag->getShownItems().size())).c_str()
                                : "the bag did not open");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        records[0]["num"] = 2 + round++ % 5;
        store.updateItemList({{"itemList", Json::array({records[0]})}});
    }
    if (bag->getShownItems().size() != kKinds) state.SkipWithError("tiles were lost");
    PanelManager::getInstance().closePanel("BagPanel", true, true);
    headless.stepFrames(2);
    store.clear();
}
BENCHMARK(BM_RebuildOpenBagOf100Tiles)->Unit(benchmark::kMillisecond);

}  // namespace

// Two manifests of 5,000 entries, one in ten changed: the comparison alone, and with reading
// both texts (what the shell does when the remote list arrives).
Json manifestRecord(int entries, int changedEvery) {
    Json assets = Json::array();
    for (int i = 0; i < entries; ++i) {
        const bool changed = changedEvery > 0 && i % changedEvery == 0;
        assets.push_back({{"src", "game/zipai/res/file_" + std::to_string(i) + ".png"},
                          {"md5", eng::Md5::hex(std::to_string(i) + (changed ? "-new" : ""))},
                          {"size", 1000 + i}});
    }
    return {{"version", "1.0.2"}, {"assets", std::move(assets)}};
}

void BM_CompareManifestsOf5000Entries(benchmark::State& state) {
    const auto local = UpdateManifest::fromJson(manifestRecord(5000, 0), UpdateManifest::Mode::Lenient);
    const auto remote = UpdateManifest::fromJson(manifestRecord(5000, 10), UpdateManifest::Mode::Strict);
    std::size_t changed = 0;
    for (auto _ : state) {
        changed = local->changedIn(*remote).size();
        benchmark::DoNotOptimize(changed);
    }
    state.counters["changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_CompareManifestsOf5000Entries)->Unit(benchmark::kMillisecond);

void BM_ReadAndCompareManifestsOf5000Entries(benchmark::State& state) {
    const std::string localText = manifestRecord(5000, 0).dump();
    const std::string remoteText = manifestRecord(5000, 10).dump();
    for (auto _ : state) {
        const auto local = UpdateManifest::parse(localText, UpdateManifest::Mode::Lenient);
        const auto remote = UpdateManifest::parse(remoteText, UpdateManifest::Mode::Strict);
        benchmark::DoNotOptimize(local->changedIn(*remote).size());
    }
}
BENCHMARK(BM_ReadAndCompareManifestsOf5000Entries)->Unit(benchmark::kMillisecond);

// The update screen while the desktop shell downloads 200 files of 8 KB from the peer: the
// whole start runs (version reply, remote manifest, downloads, checks, install) and every
// frame, drawing included, is timed on the main thread until the restart is asked for.
void BM_UpdateScreenFramesDuringADownloadOf200Files(benchmark::State& state) {
    namespace fs = std::filesystem;
    // 1: frames without drawing, the download's own share of the main thread.
    const bool logicOnly = state.range(0) == 1;
    std::vector<double> frameUs;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path root = fs::temp_directory_path() / ("phz-bench-update-" + std::to_string(::getpid()));
        fs::remove_all(root);
        std::map<std::string, std::string> files;
        for (int i = 0; i < 200; ++i)
            files["game/zipai/res/f" + std::to_string(i) + ".bin"] = std::string(8192, static_cast<char>('a' + i % 26));
        peer_test::HotUpdateFolder(root / "hot" / "1.0.2").publish(files, "1.0.2");
        peer::PeerServer server;
        peer::PeerHttp http(server);
        if (!http.start("127.0.0.1", 0)) state.SkipWithError("peer http cannot listen");
        const std::string base = http.baseUrl();
        http.addScenario(Json{{"folders", {{{"path", "/hot/"}, {"folder", (root / "hot").string()}}}},
                              {"http",
                               {{{"method", "POST"},
                                 {"path", "/web/version"},
                                 {"contentType", "application/json"},
                                 {"body", Json{{"code", 0},
                                               {"content",
                                                {{"status", 0},
                                                 {"hotUpdate", "1.0.2"},
                                                 {"cdns", {base + "/hot/"}},
                                                 {"k8sServer", "127.0.0.1"},
                                                 {"k8sPort", 1}}}}
                                              .dump()}}}}});
        eng::test::HeadlessDirector hd;
        eng::Director& director = hd.director();
        eng::test::HeadlessDirector::useWritableDir(director, (root / "w").string());
        AppConfig::applyDesignResolution(director);
        SceneManager::getInstance().init(&hd.scene());
        ScheduleUtils::getInstance().init(hd.scene());
        PlatformEdition edition = PlatformEdition::shipped();
        edition.fields["id"] = PLT_MW_WIN_TEST;
        PlatformManager::getInstance().setEdition(std::move(edition));
        PlatformManager::getInstance().init();
        PlatformManager::getInstance().hostGlobals().HOST_WEB_URL = base + "/web/";
        common::run();
        lobby::run();
        state.ResumeTiming();
        SceneManager::getInstance().enterScene(UpdateScene::MODULE_PATH, {}, false);
        // The frames that build the screen are the start's, not the download's.
        DesktopUpdateShell& shell = director.getService<DesktopUpdateShell>();
        for (int frame = 0; frame < 100000 && !shell.isBusy(); ++frame) hd.stepFrames(1);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!director.isRestartRequested() && std::chrono::steady_clock::now() < giveUp) {
            const auto t0 = std::chrono::steady_clock::now();
            if (logicOnly) {
                hd.advance(eng::Director::kFrameInterval);
            } else {
                hd.stepFrames(1);
            }
            frameUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        if (!director.isRestartRequested()) {
            state.SkipWithError("the update never finished");
            break;
        }
        // The same screen idle, to tell drawing from the download's own work.
        const std::vector<double> idle = bench::timeEach(60, [&hd] { hd.stepFrames(1); });
        state.counters["idle_median_frame_ms"] = bench::median(idle) / 1000;
        state.PauseTiming();
        http.stop();
        fs::remove_all(root);
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frameUs.size());
    state.counters["max_frame_ms"] = frameUs.empty() ? 0 : *std::max_element(frameUs.begin(), frameUs.end()) / 1000;
    state.counters["p99_frame_ms"] = bench::percentile(frameUs, 0.99) / 1000;
    state.counters["median_frame_ms"] = bench::median(frameUs) / 1000;
}
BENCHMARK(BM_UpdateScreenFramesDuringADownloadOf200Files)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The lobby and its background entered synchronously with their textures cached, up to the
// first frame drawn with the lobby on screen.
void lobbyBench(eng::test::HeadlessDirector& hd) {
    AppConfig::applyDesignResolution(hd.director());
    SceneManager::getInstance().init(&hd.scene());
    ScheduleUtils::getInstance().init(hd.scene());
    PlatformManager::getInstance().init();
    common::run();
    lobby::run();
}

bool lobbyShown() {
    SceneManager& scenes = SceneManager::getInstance();
    return !scenes.isPreparing() && scenes.getRunScene() && scenes.getRunScene()->getClsName() == "LobbyScene";
}

void BM_EnterLobbySceneToFirstFrame(benchmark::State& state) {
    eng::test::HeadlessDirector hd;
    lobbyBench(hd);
    // A first entry loads the textures; a sprite of each, held here, keeps them in the texture
    // cache while the scene is away.
    SceneManager::getInstance().enterScene(LobbyScene::MODULE_PATH, LobbyBg::MODULE_PATH, false);
    hd.pumpUntil(lobbyShown, 0.f);
    std::vector<std::string> pinned = SceneManager::getInstance().getRunScene()->textures();
    for (const std::string& t : CreatorLoader::textureList(*CreatorLoader::readLayout(LobbyBg::LAYOUT_PATH), {}))
        pinned.push_back(t);
    std::vector<std::unique_ptr<eng::Sprite>> holders;
    for (const std::string& t : pinned) holders.push_back(ResManager::getInstance().loadSprite(t));
    std::vector<double> us, enter, pump, draw;
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::getInstance().enterScene(UpdateScene::MODULE_PATH, {}, false);
        hd.pumpUntil([] { return !SceneManager::getInstance().isPreparing(); }, 0.f);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        SceneManager::getInstance().enterScene(LobbyScene::MODULE_PATH, LobbyBg::MODULE_PATH, false);
        const auto entered = std::chrono::steady_clock::now();
        hd.pumpUntil(lobbyShown, 0.f);
        const auto shown = std::chrono::steady_clock::now();
        hd.stepFrames(1);
        const auto drawn = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(drawn - start).count());
        enter.push_back(std::chrono::duration<double, std::micro>(entered - start).count());
        pump.push_back(std::chrono::duration<double, std::micro>(shown - entered).count());
        draw.push_back(std::chrono::duration<double, std::micro>(drawn - shown).count());
    }
    state.counters["median_ms"] = bench::median(us) / 1000;
    state.counters["worst_ms"] = bench::percentile(us, 1.0) / 1000;
    state.counters["enter_ms"] = bench::median(enter) / 1000;
    state.counters["pump_ms"] = bench::median(pump) / 1000;
    state.counters["draw_ms"] = bench::median(draw) / 1000;
    // A frame of the lobby once its entrance has ended, to tell drawing from the entrance.
    hd.advance(0.5);
    state.counters["idle_frame_ms"] = bench::median(bench::timeEach(20, [&hd] { hd.stepFrames(1); })) / 1000;
}
BENCHMARK(BM_EnterLobbySceneToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

// The lobby entered for the first time in the process, as after the login: its layouts built,
// its pictures decoded on workers and made into textures under the upload budget, the sound
// device opened on a worker and the lobby's music started, the centre buttons sliding in
// through their clip frames. Two seconds of frames from the entry, paced as a window paces
// them; a frame is its update and its drawing.
void BM_LobbyFirstEntryFrames(benchmark::State& state) {
    std::vector<double> all, logic, drawing;
    std::size_t worstAt = 0;
    for (auto _ : state) {
        eng::test::HeadlessDirector hd;
        lobbyBench(hd);
        eng::Director& director = hd.director();
        SceneManager::getInstance().enterScene(LobbyScene::MODULE_PATH, LobbyBg::MODULE_PATH);
        using Clock = std::chrono::steady_clock;
        auto next = Clock::now();
        for (int frame = 0; frame < 120; ++frame) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
            const auto start = Clock::now();
            director.update(eng::Director::kFrameInterval);
            const auto updated = Clock::now();
            director.render();
            const auto end = Clock::now();
            all.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            logic.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
            drawing.push_back(std::chrono::duration<double, std::milli>(end - updated).count());
        }
        if (!lobbyShown()) state.SkipWithError("the lobby never came up");
    }
    worstAt = static_cast<std::size_t>(std::max_element(all.begin(), all.end()) - all.begin());
    state.counters["worst_ms"] = bench::percentile(all, 1.0);
    state.counters["second_worst_ms"] = bench::percentile(all, 1.0 - 1.0 / static_cast<double>(all.size()));
    state.counters["median_ms"] = bench::median(all);
    state.counters["worst_frame"] = static_cast<double>(worstAt);
    state.counters["worst_update_ms"] = bench::percentile(logic, 1.0);
    state.counters["worst_draw_ms"] = bench::percentile(drawing, 1.0);
}
// Once: the sound device opens once in a process.
BENCHMARK(BM_LobbyFirstEntryFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The waiting room of a full four-seat room, from its creation to its seats, distances and
// rules built.
void BM_BuildRoomPanelForAFullFourSeatRoom(benchmark::State& state) {
    eng::test::HeadlessDirector hd;
    lobbyBench(hd);
    SceneManager::getInstance().enterScene(LobbyScene::MODULE_PATH, LobbyBg::MODULE_PATH, false);
    hd.pumpUntil(lobbyShown, 0.f);
    Json players = Json::array(), seats = Json::array();
    for (int i = 1; i <= 4; ++i) {
        const std::string guid = std::to_string(1000 + i);
        seats.push_back(guid);
        players.push_back({{"guid", guid},
                           {"nickname", "p" + guid},
                           {"ready", i % 2 == 0},
                           {"location", {{"city", "c"}, {"longitude", 112.9 + i * 0.001}, {"latitude", 28.2}}}});
    }
    const Json room = {{"code", 123456},
                       {"type", 1},
                       {"playingState", 1},
                       {"owner", "1001"},
                       {"seats", seats},
                       {"players", players},
                       {"config", {{"game", "phz"}, {"maxPlayers", 4}}}};
    LobbyRoomController::getInstance().setCurRoom(std::make_unique<RoomData>(room, "1001"));
    auto seatsBuilt = [] {
        BasePanel* panel = LobbyPanels::find("RoomPanel");
        eng::Node* holder = panel && panel->layout() ? panel->layout()->getChildByName("playerNode") : nullptr;
        return holder && holder->getChildrenCount() > 0;
    };
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PanelManager::getInstance().createPanel(LobbyRoomController::ROOM_PANEL, {}, false);
        hd.pumpUntil(seatsBuilt, 0.f);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        LobbyPanels::close("RoomPanel");
        hd.advance(0.5);
        state.ResumeTiming();
    }
    state.counters["median_ms"] = bench::median(us) / 1000;
}
BENCHMARK(BM_BuildRoomPanelForAFullFourSeatRoom)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

BENCHMARK_MAIN();
