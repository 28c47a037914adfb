// The table's own hand: a sync and layout pass over 21 cards, and a whole drawn frame of a
// dealt table in the software renderer, with and without the seats and a running clock; the
// worst drawn frame while the deal animation plays and while a full-screen win plays with its
// sparks.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStats.h"
#include "core/manager/ResManager.h"
#include "core/util/TimeUtils.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Label.h"
#include "phz/model/PHZCardSetData.h"
#include "phz/model/PHZPlayerData.h"
#include "phz/views/desk/SendCardAni.h"
#include "phz/views/effect/EffectLayout.h"
#include "phz/views/gametable/GameTableUIConfig.h"
#include "phz/views/hand/HandCardsLayout.h"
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

}  // namespace

BENCHMARK_MAIN();
