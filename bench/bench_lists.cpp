// Recycling list cost: filling a list with its records, and scrolling through them one
// frame at a time. A frame must cost the same whatever the number of records.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStats.h"
#include "core/component/AsynListView.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr float kRowHeight = 100;
constexpr float kStep = 37;  // points per frame: rows enter and leave at odd places

Json records(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"id", i}, {"name", "row"}, {"score", i * 3}});
    return list;
}

struct Bench {
    eng::test::HeadlessDirector headless{1334, 750};
    AsynListView* list = nullptr;

    Bench() {
        auto view = std::make_unique<AsynListView>(eng::Size{400, 600});
        view->setItemSize({400, kRowHeight});
        view->setRowCount(4);
        view->setCreateItemFunc([](const Json&, int) {
            auto item = std::make_unique<eng::Node>();
            item->setContentSize({90, 90});
            return item;
        });
        view->setItemAddFunc([](eng::Node& item, const Json& entry, int, int) { item.setTag(entry["id"].get<int>()); });
        list = &headless.scene().addChild(std::move(view));
    }
    // One frame of scrolling; turns round at either end, so every frame is a plain scroll.
    void scrollFrame() {
        eng::TableView& table = list->getTableView();
        float y = table.getContentOffset().y + kStep * direction;
        if (y > table.maxContainerOffset().y || y < table.minContainerOffset().y) {
            direction = -direction;
            y = table.getContentOffset().y + kStep * direction;
        }
        table.setContentOffset({0, y});
        headless.director().update(eng::Director::kFrameInterval);
    }
    float direction = 1;
};

void BM_ResetData(benchmark::State& state) {
    Bench bench;
    const Json data = records(static_cast<int>(state.range(0)));
    for (auto _ : state) bench.list->resetData(data);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ScrollFrame(benchmark::State& state) {
    Bench bench;
    bench.list->resetData(records(static_cast<int>(state.range(0))));
    for (int i = 0; i < 100; ++i) bench.scrollFrame();  // the pool holds a screenful
    for (auto _ : state) bench.scrollFrame();
}

// The goal is a ratio: a scroll frame over 10,000 records against one over 100, by their
// medians in one run (goal: 1.2 or less).
void BM_ScrollFrameRatio(benchmark::State& state) {
    constexpr std::size_t kFrames = 2000;
    double ratio = 0;
    for (auto _ : state) {
        double medians[2] = {};
        int i = 0;
        for (int count : {100, 10000}) {
            Bench bench;
            bench.list->resetData(records(count));
            for (int warm = 0; warm < 100; ++warm) bench.scrollFrame();
            medians[i++] = bench::median(bench::timeEach(kFrames, [&] { bench.scrollFrame(); }));
        }
        state.counters["median_100_us"] = medians[0];
        state.counters["median_10000_us"] = medians[1];
        ratio = medians[0] > 0 ? medians[1] / medians[0] : 0;
    }
    state.counters["ratio"] = ratio;
}

void BM_ScrollThroughAll(benchmark::State& state) {
    Bench bench;
    const Json data = records(static_cast<int>(state.range(0)));
    int64_t frames = 0;
    for (auto _ : state) {
        bench.list->resetData(data);
        bench.direction = 1;
        eng::TableView& table = bench.list->getTableView();
        while (table.getContentOffset().y + kStep <= table.maxContainerOffset().y) {
            bench.scrollFrame();
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}

}  // namespace

BENCHMARK(BM_ResetData)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrameRatio)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollThroughAll)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
