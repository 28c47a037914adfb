// Per-frame cost of a table view scrolled at constant speed: a long list must cost
// what a short one does, because only the rows in view exist.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/LayerColor.h"
#include "engine/ui/TableView.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using namespace eng;

constexpr float kRowHeight = 40.f;
constexpr float kViewHeight = 600.f;
constexpr float kSpeed = 600.f;  // points per second

TableViewDataSource rows(std::size_t count) {
    return {[count](TableView&) { return count; },
            [](TableView&, std::size_t) {
                return Size{400, kRowHeight};
            },
            [](TableView& table, std::size_t) {
                std::unique_ptr<TableViewCell> cell = table.dequeueCell();
                if (!cell) {
                    cell = std::make_unique<TableViewCell>();
                    auto band = std::make_unique<LayerColor>(Color4B{40, 90, 160, 255}, 380.f, kRowHeight - 4);
                    band->setPosition(10, 2);
                    cell->addChild(std::move(band));
                }
                return cell;
            }};
}

// range(0): rows; range(1): 1 draws every frame, 0 runs only the frame's logic
// (offset, cell recycling, actions and timers).
void scrollTable(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool draw = state.range(1) != 0;
    test::HeadlessDirector headless(1334, 750, 1334.f);
    auto& table = headless.scene().addChild(std::make_unique<TableView>());
    table.setContentSize({400, kViewHeight});
    table.setPosition(100, 75);
    table.setDataSource(rows(count));
    table.reloadData();
    float direction = 1;
    const float step = kSpeed * Director::kFrameInterval;
    for (auto _ : state) {
        Vec2 offset = table.getContentOffset();
        offset.y += step * direction;
        if (offset.y >= table.maxContainerOffset().y || offset.y <= table.minContainerOffset().y)
            direction = -direction;
        table.setContentOffset(offset);
        if (draw) {
            headless.stepFrames(1);
        } else {
            headless.director().update(Director::kFrameInterval);
        }
    }
    state.counters["cells_in_view"] = static_cast<double>(table.getCellsInView().size());
}

BENCHMARK(scrollTable)->ArgsProduct({{100, 10000}, {0, 1}})->ArgNames({"rows", "draw"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
