// Fitting a full-screen club panel: `adapterWithLevel1` on a 300-node club layout (the
// backgrounds, the title, three buttons and rows with alignment data under the right-hand
// background) on a notched 1624 by 750 display.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "club/views/ClubLayout.h"
#include "core/Json.h"
#include "core/gui/NodeExtras.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Node.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr int kNodes = 300;

// The parent owns the new node, so the returned reference holds only while the tree lives; the
// name is what `getChildByName` later finds.
eng::Node& add(eng::Node& parent, const std::string& name, eng::Size size, eng::Vec2 pos) {
    eng::Node& n = parent.addChild(std::make_unique<eng::Node>(), 0, name);
    n.setContentSize(size);
    n.setPosition(pos);
    return n;
}

// Builds a fixed tree, the same on every call, whose nodes go when the returned root does.
std::unique_ptr<eng::Node> clubLayout() {
    auto root = std::make_unique<eng::Node>();
    root->setContentSize({1624, 750});
    add(*root, "bg", {1624, 750}, {0, 0});
    add(*root, "lbg", {230, 750}, {0, 0});
    eng::Node& rbg = add(*root, "rbg", {1100, 750}, {230, 0});
    add(*root, "title", {200, 60}, {20, 690});
    for (const char* b : {"btnBack", "btnHelp", "btnRefresh"}) add(*root, b, {80, 80}, {1200, 690});
    // The seven nodes added above are counted but the root is not, so `kNodes` is the number of
    // its descendants.
    int made = 7;
    // A full row takes five of the 293 nodes left, itself and four cells: 58 full rows make 297,
    // and the 59th stops after two cells.
    for (int row = 0; made < kNodes; ++row) {
        eng::Node& r = add(rbg, "row" + std::to_string(row), {1000, 80}, {0, 600.f - row * 10});
        NodeExtras::of(r).ccc = Json{{"widget", {{"left", 20}, {"right", 20}}}};
        ++made;
        for (int c = 0; c < 4 && made < kNodes; ++c, ++made) {
            eng::Node& cell = add(r, "c" + std::to_string(c), {120, 60}, {c * 200.f, 10});
            // Only a row's fourth cell carries alignment data, so the cut last row has none on its
            // cells.
            if (c == 3) NodeExtras::of(cell).ccc = Json{{"widget", {{"right", 10}, {"vCenterAlign", true}}}};
        }
    }
    return root;
}

void BM_AdapterWithLevel1(benchmark::State& state) {
    eng::test::HeadlessDirector headless{1624, 750, 1624.f};
    display().width = 1624;
    display().height = 750;
    ClubLayout& layout = ClubLayout::getInstance();
    layout.init(ClubLayout::SPECIAL_SCREEN_OFFSET_X);
    for (auto _ : state) {
        state.PauseTiming();
        // A new tree for each pass, built off the clock, so that every timed call meets unfitted
        // nodes and not the last call's result.
        std::unique_ptr<eng::Node> root = clubLayout();
        state.ResumeTiming();
        layout.adapterWithLevel1(*root);
        benchmark::DoNotOptimize(root->getChildByName("rbg")->getPosition());
    }
}
BENCHMARK(BM_AdapterWithLevel1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
