// The table's own hand: a sync and layout pass over 21 cards, and a whole drawn frame of a
// dealt table in the software renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/manager/ResManager.h"
#include "engine/core/LayerColor.h"
#include "phz/model/PHZCardSetData.h"
#include "phz/views/hand/HandCardsLayout.h"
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

}  // namespace

BENCHMARK_MAIN();
