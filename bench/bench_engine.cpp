#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/RotateBy.h"
#include "engine/core/actions/Sequence.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using eng::Vec2;

// 2,000 nodes: 40 groups of 49 leaves under the scene, every node running an action.
void buildTree(eng::Node& scene) {
    for (int g = 0; g < 40; ++g) {
        auto& group = scene.addChild(std::make_unique<eng::Node>());
        group.setPosition(30.f * g, 300.f);
        group.runAction(std::make_unique<eng::RepeatForever>(std::make_unique<eng::RotateBy>(3.f, 360.f)));
        for (int i = 0; i < 49; ++i) {
            auto& n = group.addChild(std::make_unique<eng::Node>());
            n.setContentSize(eng::Size{10.f, 10.f});
            n.setPosition(5.f * i, 2.f * i);
            n.runAction(std::make_unique<eng::RepeatForever>(
                eng::Sequence::create(std::make_unique<eng::MoveBy>(0.5f, Vec2{20.f, 0.f}),
                                      std::make_unique<eng::MoveBy>(0.5f, Vec2{-20.f, 0.f}))));
        }
    }
}

constexpr int kNodes = 40 + 40 * 49;

// Actions and timers of the whole tree, then the transform pass of a visit (plain nodes
// draw nothing, so no rasterisation is measured).
void BM_UpdateAndTransform2000(benchmark::State& state) {
    eng::test::HeadlessDirector h;
    buildTree(h.scene());
    eng::Director& d = h.director();
    for (auto _ : state) {
        d.update(eng::Director::kFrameInterval);
        h.scene().visit(d.getRenderer(), eng::AffineTransform::identity());
    }
    state.counters["ns_per_node"] =
        benchmark::Counter(static_cast<double>(kNodes) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cpu_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateAndTransform2000)->Unit(benchmark::kMicrosecond);

// The same tree as colour layers, drawn by the software renderer: shows the rasterisation cost.
void BM_FullFrame2000Layers(benchmark::State& state) {
    eng::test::HeadlessDirector h;
    for (int i = 0; i < kNodes; ++i) {
        auto& l = h.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{200, 100, 50, 200}, 12.f, 12.f));
        l.setPosition(static_cast<float>(i % 100) * 13.f, static_cast<float>(i / 100) * 13.f);
        l.runAction(std::make_unique<eng::RepeatForever>(std::make_unique<eng::RotateBy>(2.f, 360.f)));
    }
    for (auto _ : state) h.director().step(eng::Director::kFrameInterval);
}
BENCHMARK(BM_FullFrame2000Layers)->Unit(benchmark::kMicrosecond);

// Director start-up to the first drawn headless frame (in process).
void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        eng::test::HeadlessDirector h;
        h.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{1, 2, 3, 255}, 1334.f, 750.f));
        h.director().step(eng::Director::kFrameInterval);
    }
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
