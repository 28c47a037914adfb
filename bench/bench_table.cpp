// The table's own hand: a sync and layout pass over 21 cards, and a whole drawn frame of a
// dealt table in the software renderer, with and without the seats and a running clock.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/manager/ResManager.h"
#include "core/util/TimeUtils.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Label.h"
#include "phz/model/PHZCardSetData.h"
#include "phz/model/PHZPlayerData.h"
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
