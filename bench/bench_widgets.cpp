// Per-frame cost of a table view scrolled at constant speed: a long list must cost
// what a short one does, because only the rows in view exist.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStats.h"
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

// A table of `count` rows scrolled back and forth at constant speed.
struct ScrolledTable {
    explicit ScrolledTable(std::size_t count) : table(headless.scene().addChild(std::make_unique<TableView>())) {
        table.setContentSize({400, kViewHeight});
        table.setPosition(100, 75);
        table.setDataSource(rows(count));
        table.reloadData();
    }
    // One frame; `draw` false runs only the frame's logic (offset, cell recycling, actions, timers).
    void frame(bool draw) {
        Vec2 offset = table.getContentOffset();
        offset.y += kSpeed * Director::kFrameInterval * direction;
        if (offset.y >= table.maxContainerOffset().y || offset.y <= table.minContainerOffset().y)
            direction = -direction;
        table.setContentOffset(offset);
        if (draw) {
            headless.stepFrames(1);
        } else {
            headless.director().update(Director::kFrameInterval);
        }
    }

    test::HeadlessDirector headless{1334, 750, 1334.f};
    TableView& table;
    float direction = 1;
};

// range(0): rows; range(1): 1 draws every frame, 0 runs only the frame's logic.
void scrollTable(benchmark::State& state) {
    ScrolledTable scrolled(static_cast<std::size_t>(state.range(0)));
    const bool draw = state.range(1) != 0;
    for (auto _ : state) scrolled.frame(draw);
    state.counters["cells_in_view"] = static_cast<double>(scrolled.table.getCellsInView().size());
}

// The goal is a ratio: a drawn frame of 10,000 rows over one of 100 rows, by their medians
// in one run (goal: about 1, since only the rows in view exist).
void scrollTableRatio(benchmark::State& state) {
    constexpr std::size_t kFrames = 600;
    double ratio = 0;
    for (auto _ : state) {
        ScrolledTable shortTable(100);
        const double shortMedian = bench::median(bench::timeEach(kFrames, [&] { shortTable.frame(true); }));
        ScrolledTable longTable(10000);
        const double longMedian = bench::median(bench::timeEach(kFrames, [&] { longTable.frame(true); }));
        ratio = shortMedian > 0 ? longMedian / shortMedian : 0;
        state.counters["median_100_us"] = shortMedian;
        state.counters["median_10000_us"] = longMedian;
    }
    state.counters["ratio"] = ratio;
}

BENCHMARK(scrollTable)->ArgsProduct({{100, 10000}, {0, 1}})->ArgNames({"rows", "draw"})->Unit(benchmark::kMicrosecond);
BENCHMARK(scrollTableRatio)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
