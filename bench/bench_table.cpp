// The table's own hand: a sync and layout pass over 21 cards, and a whole drawn frame of a
// dealt table in the software renderer, with and without the seats and a running clock; the
// worst drawn frame while the deal animation plays and while a full-screen win plays with its
// sparks; the frames of a whole private-room round against the peer's round host, and the
// main thread's time from a "room.observe" push to the choice bar drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <memory>

#include "BenchStats.h"
#include "Quiet.h"
#include "config/AppConfig.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Renderer.h"
#include "engine/draw/Label.h"
#include "peer/PeerServer.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/model/PHZCardSetData.h"
#include "phz/run.h"
#include "phz/views/action/ActionOptions.h"
#include "phz/views/desk/SendCardAni.h"
#include "phz/views/effect/EffectLayout.h"
#include "phz/views/gametable/GameTableUIConfig.h"
#include "phz/views/hand/HandCardsLayout.h"
#include "phz/views/scene/PHZGameScene.h"
#include "phz/views/scene/PHZTableLayers.h"
#include "phz/views/seat/BattlePlayer.h"
#include "support/engine/HeadlessDirector.h"

namespace {

const std::vector<std::vector<int>> kHand = {{1, 2, 3}, {12, 17, 20}, {4, 4, 14},  {5, 15, 15},
                                             {6, 7, 8}, {9, 10, 19},  {11, 11, 11}};

struct Table {
    eng::test::HeadlessDirector hd;
    phz::PHZCardSetData model;
    phz::HandCardsLayout* hand = nullptr;

    Table() {
        ResManager::getInstance().addResMap("phz.TextureMap");
        hd.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{30, 90, 60, 255}, 4000.f, 4000.f), -1);
        auto view = std::make_unique<phz::HandCardsLayout>();
        view->setModelSource([this] { return &model; });
        view->setPosition(hd.director().getVisibleSize().width / 2, -phz::HandCardsLayout::kBelowBottom);
        hand = &hd.scene().addChild(std::move(view), 1);
        model.updateCardSet(kHand);
        hand->createCards(false);
    }
};

// Three seats where the table positions put them, the right one with a running turn clock.
struct SeatedTable : Table {
    std::vector<std::unique_ptr<phz::PHZPlayerData>> players;

    SeatedTable() {
        TimeUtils::setDeviceClock([this] { return kNow + static_cast<int64_t>(hd.director().getTotalTime()); });
        TimeUtils::setServerTime(kNow);
        const eng::Size visible = hd.director().getVisibleSize();
        const auto& config = phz::GameTableUIConfig::get();
        for (int viewId = 1; viewId <= 3; ++viewId) {
            const auto* place = config.playerPos(3, viewId);
            players.push_back(std::make_unique<phz::PHZPlayerData>(
                Json{{"guid", std::to_string(viewId)}, {"nickname", "玩家" + std::to_string(viewId)}, {"score", 100}}));
            phz::PHZPlayerData* p = players.back().get();
            auto seat = std::make_unique<phz::BattlePlayer>([p] { return p; }, place->name);
            seat->setPosition(place->pos.x + visible.width / 2, place->pos.y + visible.height / 2);
            auto& s = hd.scene().addChild(std::move(seat), 3);
            if (viewId == 2) s.setCutDownClock(kNow + 1000);
        }
    }
    ~SeatedTable() { TimeUtils::setDeviceClock(nullptr); }

    static constexpr int64_t kNow = 1'800'000'000;
};

void BM_HandSyncAndLayout21(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        t.hand->markTingCard();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HandSyncAndLayout21)->Unit(benchmark::kMicrosecond);

void BM_HandRebuild21(benchmark::State& state) {
    Table t;
    for (auto _ : state) t.hand->createCards(false);
}
BENCHMARK(BM_HandRebuild21)->Unit(benchmark::kMicrosecond);

void BM_TableFrame(benchmark::State& state) {
    Table t;
    t.hd.stepFrames(2);
    for (auto _ : state) t.hd.stepFrames(1);
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMillisecond);

// Steps drawn frames for `seconds` of virtual time; each frame's time in milliseconds.
std::vector<double> frameTimes(eng::test::HeadlessDirector& hd, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 60);
    std::vector<double> ms = bench::timeEach(frames, [&hd] { hd.stepFrames(1); });
    for (double& t : ms) t /= 1000.0;
    return ms;
}

// Plays the animation once untimed (textures and files load on first use), then reports the
// worst and the median frame over the timed runs.
template <class Start>
void worstFrames(benchmark::State& state, eng::test::HeadlessDirector& hd, double seconds, Start start) {
    start();
    (void)frameTimes(hd, seconds);
    std::vector<double> all;
    for (auto _ : state) {
        start();
        const std::vector<double> ms = frameTimes(hd, seconds);
        all.insert(all.end(), ms.begin(), ms.end());
    }
    state.counters["worst_ms"] = bench::percentile(all, 1.0);
    state.counters["median_ms"] = bench::median(all);
}

void BM_DealAnimationWorstFrame(benchmark::State& state) {
    Table t;
    t.hd.stepFrames(2);
    worstFrames(state, t.hd, phz::SendCardAni::kLength + 0.1,
                [&t] { t.hd.scene().addChild(std::make_unique<phz::SendCardAni>(), 6); });
}
BENCHMARK(BM_DealAnimationWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FullScreenEffectWorstFrame(benchmark::State& state) {
    Table t;
    auto layer = std::make_unique<phz::EffectLayout>();
    layer->setPosition(t.hd.director().getVisibleSize().width / 2, t.hd.director().getVisibleSize().height / 2);
    phz::EffectLayout& fx = t.hd.scene().addChild(std::move(layer), 4);
    t.hd.stepFrames(2);
    // The heavenly hu: the darkened screen, the skeleton and its sparks.
    worstFrames(state, t.hd, 2.0, [&fx] { fx.playEffectByName(1, phz::EffectLayout::HU_EFF, "5"); });
}
BENCHMARK(BM_FullScreenEffectWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
// Labels rasterised per frame: only the clock's, once a second when its number changes.
void BM_TableFrameWithSeats(benchmark::State& state) {
    SeatedTable t;
    t.hd.stepFrames(2);
    const auto before = eng::Label::rasterizationCount();
    for (auto _ : state) t.hd.stepFrames(1);
    state.counters["rasterised/frame"] =
        static_cast<double>(eng::Label::rasterizationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TableFrameWithSeats)->Unit(benchmark::kMillisecond);

// The program's table on a headless screen with the game started, talking to a peer whose robots
// fill the other seats and whose trustee plays the own seat.
struct LiveTable {
    eng::test::HeadlessDirector hd;
    peer::PeerServer peer;

    explicit LiveTable(bool inWindow = false) : hd(1334, 750, 1334.f, inWindow) {
        AppConfig::applyDesignResolution(hd.director());
        ResManager::getInstance().addResMap("common.TextureMap");
        SceneManager::getInstance().init(&hd.scene());
        ScheduleUtils::getInstance().init(hd.scene());
        phz::run();
    }
    ~LiveTable() { peer.stop(); }
    bool connect(const Json& rooms) {
        Json scenario = Json::parse(R"({"rules": [{"path": "auth.authToken", "reply": {"body": {"statusCode": 0}}}]})");
        scenario["rooms"] = rooms;
        if (!peer.addScenario(scenario) || !peer.start()) return false;
        MessageCenter& center = MessageCenter::getInstance();
        if (!center.setMetaDatas({"env"}, {"dev"})) return false;
        auto up = std::make_shared<bool>(false);
        center.registerHandler("bench", &GrpcDefines::auth_authToken,
                               [up](int, const Json&, const Json&, const std::string&) { *up = true; });
        center.createNetClient(
            "127.0.0.1", peer.port(),
            [](bool) {
                MessageCenter::getInstance().sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});
            },
            MessageCenter::NET_TYPE_GRPC);
        return hd.pumpUntil([up] { return *up; });
    }
    PHZGameScene* scene() const { return dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene()); }
};

// True when a window opens here (a display, or SDL_VIDEODRIVER=dummy or offscreen).
bool windowOpens() {
    try {
        eng::test::HeadlessDirector probe(64, 64, 64.f, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Every drawn frame from the deal to the room's end; the own seat is under trustee from the
// start, so the round runs at the robots' pace. Work posted by the stream runs between frames.
// A frame is its update and its drawing, as Director::step runs them. Arg 1: in a window, each
// frame also brought to the window and presented.
void BM_WholeRoundFrames(benchmark::State& state) {
    bench::Quiet quiet;
    const bool inWindow = state.range(0) == 1;
    // BENCH_SLOW_FRAME_MS=6 prints every frame slower than that, to see which ones they are.
    const char* slowEnv = std::getenv("BENCH_SLOW_FRAME_MS");
    const double slowFrameMs = slowEnv != nullptr ? std::atof(slowEnv) : 0.0;
    if (inWindow && !windowOpens()) {
        state.SkipWithError("no window opens here");
        return;
    }
    std::vector<double> all, logic, drawing, cpu;
    for (auto _ : state) {
        LiveTable t(inWindow);
        if (!t.connect({{"seed", 1u}, {"robotDelayMs", 50}, {"robotThinkMs", 0}, {"finishDelayMs", 1500}})) {
            state.SkipWithError("the peer did not answer");
            return;
        }
        auto code = std::make_shared<Json>();
        MessageCenter& center = MessageCenter::getInstance();
        center.registerHandler("bench", &GrpcDefines::room_create,
                               [code](int, const Json& reply, const Json&, const std::string&) {
                                   if (reply.contains("room")) *code = reply["room"]["code"];
                               });
        center.sendMsg(&GrpcDefines::room_create,
                       {{"config", {{"game", "phz"}, {"maxPlayers", 3}, {"totalRound", 1}}}});
        t.hd.pumpUntil([code] { return !code->is_null(); });
        center.sendMsg(&GrpcDefines::room_ready, {{"code", *code}, {"ready", true}});
        center.sendMsg(&GrpcDefines::room_takeOver, {{"code", *code}, {"takenOver", true}});
        auto over = std::make_shared<bool>(false);
        EventUtils::registeEventListener("bench", phz::eventIdx::EVENT_SETTLEMENT_A, [over](Json&) { *over = true; });
        t.hd.pumpUntil([&t] { return t.scene() != nullptr; });
        // The result stands 7 s, until the room's end is asked for.
        for (int after = 0; after < 7 * 60 && all.size() < 200000;) {
            t.hd.pumpUntil([] { return false; }, 0.f, 1);
            using Clock = std::chrono::steady_clock;
            const double cpuStart = bench::threadCpuMicros() / 1e3;
            const auto start = Clock::now();
            t.hd.director().update(eng::Director::kFrameInterval);
            const auto updated = Clock::now();
            t.hd.director().render();
            const auto end = Clock::now();
            all.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            logic.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
            drawing.push_back(std::chrono::duration<double, std::milli>(end - updated).count());
            cpu.push_back(bench::threadCpuMicros() / 1e3 - cpuStart);
            if (slowFrameMs > 0 && all.back() > slowFrameMs)
                std::fprintf(stderr,
                             "slow frame %zu at %.3f s: update %.2f ms, draw %.2f ms, cpu %.2f ms, %lld pixels drawn\n",
                             all.size() - 1, t.hd.director().getTotalTime(), logic.back(), drawing.back(), cpu.back(),
                             t.hd.director().getRenderer().getRedrawnPixels());
            if (*over) ++after;
        }
        EventUtils::removeAllListeners("bench");
    }
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["worst_ms"] = bench::percentile(all, 1.0);
    state.counters["p99_ms"] = bench::percentile(all, 0.99);
    state.counters["median_ms"] = bench::median(all);
    // A frame's update (the round's logic and the views it builds) and its drawing apart.
    state.counters["worst_update_ms"] = bench::percentile(logic, 1.0);
    state.counters["worst_draw_ms"] = bench::percentile(drawing, 1.0);
    // The main thread's own time in its worst frame: on a loaded machine the wall time also
    // holds the time the thread waited for a core.
    state.counters["worst_cpu_ms"] = bench::percentile(cpu, 1.0);
}
BENCHMARK(BM_WholeRoundFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The main thread's work from an observe push offering the own player a chi to the frame that
// draws the choice bar: the handler, the push queue's turn, the bar and one drawn frame.
void BM_ObserveToChoiceBarDrawn(benchmark::State& state) {
    bench::Quiet quiet;
    LiveTable t;
    Json room = {{"code", 654321},
                 {"type", 1},
                 {"round", 1},
                 {"dealer", 1001},
                 {"owner", 1001},
                 {"seats", {1001, 1002}},
                 {"cards", std::vector<int>(40, 0)},
                 {"config", {{"game", "phz"}, {"type", 1}, {"maxPlayers", 2}, {"totalRound", 8}, {"makeTime", 15}}}};
    room["players"] = {
        {{"guid", 1001}, {"nickname", "p1"}, {"score", 0}, {"cards", {1,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                                      10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}},
        {{"guid", 1002}, {"nickname", "p2"}, {"score", 0}, {"cards", std::vector<int>(20, 0)}}};
    phz::PHZWatcher::dispatch("room.init", {{"room", room}});
    t.hd.pumpUntil([&t] { return t.scene() != nullptr; }, 0.f);
    // The table has stood and been drawn for a while when the push comes; the bar has not shown yet.
    t.hd.advance(4);
    t.hd.stepFrames(1);
    phz::ActionOptions* bar = phz::PHZTableLayers::of(*t.scene())->options();
    std::vector<double> all, logic, draw;
    int id = 100;
    for (auto _ : state) {
        state.PauseTiming();
        bar->hideNotifySelect();
        const Json offers =
            Json::array({{{"id", ++id}, {"type", 4}, {"guid", 1001}, {"cards", Json::array()}, {"keyCards", {7}}},
                         {{"id", ++id}, {"type", 3}, {"guid", 1001}, {"cards", Json::array()}, {"keyCards", {7}}}});
        const Json push = {
            {"room",
             {{"code", 654321},
              {"playingGuid", 1001},
              {"makeStartTime", 0},
              {"makeTime", 15},
              {"finalDecisions", Json::array()},
              {"players", {{{"guid", 1001}, {"decisions", offers}}, {{"guid", 1002}, {"decisions", Json::array()}}}}}}};
        t.hd.advance(0.2);
        // The frame before the push shows the table without the bar, as the program's would.
        t.hd.stepFrames(1);
        state.ResumeTiming();
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        phz::PHZWatcher::dispatch("room.observe", push);
        for (int i = 0; i < 30 && !bar->isVisible(); ++i) t.hd.advance(0.1, 0.1f);
        const auto shown = Clock::now();
        t.hd.stepFrames(1, 0.f);
        const auto drawn = Clock::now();
        all.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
        logic.push_back(std::chrono::duration<double, std::milli>(shown - start).count());
        draw.push_back(std::chrono::duration<double, std::milli>(drawn - shown).count());
    }
    state.counters["worst_ms"] = bench::percentile(all, 1.0);
    state.counters["median_ms"] = bench::median(all);
    state.counters["first_ms"] = all.front();
    state.counters["worst_at"] = static_cast<double>(std::max_element(all.begin(), all.end()) - all.begin());
    state.counters["worst_logic_ms"] = bench::percentile(logic, 1.0);
    state.counters["worst_draw_ms"] = bench::percentile(draw, 1.0);
    // The push's handling up to the bar shown, and the frame that draws it.
    state.counters["logic_median_ms"] = bench::median(logic);
    state.counters["draw_median_ms"] = bench::median(draw);
}
BENCHMARK(BM_ObserveToChoiceBarDrawn)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
