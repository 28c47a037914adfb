// A table-like frame at 1334 x 750 in the software renderer: card sprites from one
// atlas, other sprites, nine-slice frames, labels (half CJK) and clipped lists.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "engine/core/Director.h"
#include "engine/core/PixelBlend.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/ClippingRectangleNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Label.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using namespace eng;

Image cardSheet() {
    Image sheet(1024, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x)
            sheet.set(x, y, {static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 4), 180, 255});
    return sheet;
}

struct Table {
    test::HeadlessDirector headless;
    std::vector<Label*> labels;

    explicit Table(bool inWindow = false) : headless(1334, 750, 1334.f, inWindow) {
        Director& d = headless.director();
        Node& scene = headless.scene();
        auto sheet = std::make_shared<Texture2D>(cardSheet(), "cards");
        for (int i = 0; i < 80; ++i) {
            Rect rect(static_cast<float>((i % 10) * 100), static_cast<float>((i / 10) * 120), 96, 116);
            auto& card = scene.addChild(Sprite::createWithSpriteFrame(std::make_shared<SpriteFrame>(sheet, rect)));
            card.setPosition(60.f + (i % 20) * 60.f, 120.f + (i / 20) * 130.f);
            card.setScale(0.6f);
        }
        auto other = std::make_shared<Texture2D>(Image(64, 64, {200, 100, 50, 255}), "icons");
        for (int i = 0; i < 40; ++i)
            scene.addChild(Sprite::createWithTexture(other)).setPosition(30.f + i * 32.f, 700.f);
        auto panel = std::make_shared<Texture2D>(Image(48, 48, {90, 90, 140, 230}), "panel");
        for (int i = 0; i < 10; ++i) {
            auto& frame =
                scene.addChild(std::make_unique<Scale9Sprite>(SpriteFrame::create(panel), Rect(16, 16, 16, 16)));
            frame.setContentSize({200.f + i * 10, 80});
            frame.setPosition(120.f + i * 120.f, 620.f);
        }
        for (int i = 0; i < 30; ++i) {
            std::string text = i % 2 ? "玩家" + std::to_string(i) + " 胡息 12" : "Player " + std::to_string(i);
            auto& label = scene.addChild(Label::createWithTTF(d, text, "font/font.ttf", 22));
            label.setPosition(80.f + (i % 10) * 125.f, 40.f + (i / 10) * 30.f);
            labels.push_back(&label);
        }
        for (int l = 0; l < 3; ++l) {
            auto& list = scene.addChild(std::make_unique<ClippingRectangleNode>(Rect(0, 0, 300, 200)));
            list.setAnchorPoint({0, 0});
            list.setPosition(100.f + l * 400.f, 380.f);
            for (int row = 0; row < 8; ++row) {
                auto& item =
                    list.addChild(std::make_unique<Scale9Sprite>(SpriteFrame::create(panel), Rect(16, 16, 16, 16)));
                item.setContentSize({290, 40});
                item.setAnchorPoint({0, 0});
                item.setPosition(5, 5.f + row * 45.f);
            }
        }
        headless.stepFrames(2);
    }
};

void BM_TableFrame(benchmark::State& state) {
    Table table;
    Director& d = table.headless.director();
    const auto rasterBefore = Label::rasterizationCount();
    d.getRenderer().resetDrawCallCount();
    for (auto _ : state) d.step(Director::kFrameInterval);
    state.counters["labels_painted_per_frame"] =
        static_cast<double>(Label::rasterizationCount() - rasterBefore) / static_cast<double>(state.iterations());
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(d.getRenderer().getDrawCallCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMillisecond);

// The same frame with one label changing every frame (a countdown).
void BM_TableFrameOneLabelChanging(benchmark::State& state) {
    Table table;
    Director& d = table.headless.director();
    int tick = 0;
    for (auto _ : state) {
        table.labels[0]->setString("倒计时 " + std::to_string(tick++ % 100));
        d.step(Director::kFrameInterval);
    }
}
BENCHMARK(BM_TableFrameOneLabelChanging)->Unit(benchmark::kMillisecond);

// A few cards sliding over the table each frame: the retained frame redraws the boxes they
// leave and enter, in memory on the software renderer. Arg 1 turns one of them, which SDL
// draws inside its box between what is drawn in memory.
void BM_TableFrameCardsSliding(benchmark::State& state) {
    Table table;
    Director& d = table.headless.director();
    std::vector<Node*> cards;
    for (const auto& child : table.headless.scene().getChildren())
        if (cards.size() < 4 && dynamic_cast<Sprite*>(child.get()) != nullptr) cards.push_back(child.get());
    if (state.range(0) == 1) cards.back()->setRotation(15.f);
    d.getRenderer().resetDrawCallCount();
    long long redrawn = 0;
    int tick = 0;
    for (auto _ : state) {
        const float shift = static_cast<float>(tick++ % 40);
        for (std::size_t i = 0; i < cards.size(); ++i)
            cards[i]->setPosition(200.f + 150.f * static_cast<float>(i) + shift, 300.f + shift);
        d.step(Director::kFrameInterval);
        redrawn += d.getRenderer().getRedrawnPixels();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["redrawn_pixels"] = static_cast<double>(redrawn) / frames;
    state.counters["sdl_fallbacks_per_frame"] = static_cast<double>(d.getRenderer().getSdlFallbackCount()) / frames;
}
BENCHMARK(BM_TableFrameCardsSliding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Five avatar-sized stencil clips (an image drawn through a round polygon) on an empty
// frame: the cost of rendering offscreen, reading back and masking.
void BM_StencilClips(benchmark::State& state) {
    test::HeadlessDirector headless{1334, 750, 1334.f};
    auto picture = std::make_shared<Texture2D>(Image(96, 96, {120, 200, 80, 255}), "avatar");
    for (int i = 0; i < 5; ++i) {
        auto round = std::make_unique<DrawNode>();
        round->drawDot({48, 48}, 48, {255, 255, 255, 255});
        auto& clip = headless.scene().addChild(std::make_unique<ClippingNode>(std::move(round)));
        clip.setPosition(100.f + i * 150.f, 300.f);
        auto& avatar = clip.addChild(Sprite::createWithTexture(picture));
        avatar.setAnchorPoint({0, 0});
    }
    headless.stepFrames(1);
    for (auto _ : state) headless.director().step(Director::kFrameInterval);
}
BENCHMARK(BM_StencilClips)->Unit(benchmark::kMillisecond);

// The table in a window, as the program runs with a display (under a display server, or with
// SDL_VIDEODRIVER=dummy or offscreen): each frame drawn, brought to the window and presented.
// Idle (arg 0) and with a countdown label changing every frame (arg 1).
void BM_WindowTableFrame(benchmark::State& state) {
    std::optional<Table> table;
    try {
        table.emplace(true);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    Director& d = table->headless.director();
    const bool changing = state.range(0) == 1;
    int tick = 0;
    std::vector<double> us;
    for (auto _ : state) {
        if (changing) table->labels[0]->setString("倒计时 " + std::to_string(tick++ % 100));
        const std::vector<double> one = bench::timeEach(1, [&d] { d.step(Director::kFrameInterval); });
        us.push_back(one.front());
    }
    state.counters["median_ms"] = bench::median(us) / 1000;
    state.counters["worst_ms"] = bench::percentile(us, 1.0) / 1000;
    state.counters["redrawn_pixels"] = static_cast<double>(d.getRenderer().getRedrawnPixels());
}
BENCHMARK(BM_WindowTableFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
// The compositor's pixel loops over a full-HD picture of every alpha: arg 0 blends it as it is,
// 1 tinted and faded, 2 copies it. Pixels a second in the counter.
void BM_CompositePixels(benchmark::State& state) {
    constexpr int kW = 1920, kH = 1080;
    std::vector<std::uint32_t> dst(kW * kH), src(kW * kH);
    for (std::size_t i = 0; i < src.size(); ++i) {
        src[i] = static_cast<std::uint32_t>(i * 2654435761u);
        dst[i] = static_cast<std::uint32_t>(i * 40503u) | 0xff000000u;
    }
    auto* d = reinterpret_cast<unsigned char*>(dst.data());
    const auto* s = reinterpret_cast<const unsigned char*>(src.data());
    for (auto _ : state) {
        if (state.range(0) == 0) eng::blendPicture(d, kW * 4, s, kW * 4, kW, kH);
        if (state.range(0) == 1) eng::blendTintedPicture(d, kW * 4, s, kW * 4, kW, kH, {200, 120, 255, 128});
        if (state.range(0) == 2) eng::copyPicture(d, kW * 4, s, kW * 4, kW, kH);
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["pixels"] =
        benchmark::Counter(static_cast<double>(kW) * kH, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CompositePixels)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
