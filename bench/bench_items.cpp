// The item store merging a full item list into a full bag whose kinds all have listeners, and
// the bag's list of 300 kinds.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchStats.h"
#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "core/event/EventUtils.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr int kKinds = 300;
// With 300 kinds, the 1000 records give ids 1 to 100 four instances each and ids 101 to 300 three
// each.
constexpr int kRecords = 1000;

Json configs() {
    Json list = Json::array();
    for (int id = 1; id <= kKinds; ++id) {
        list.push_back({{"itemId", id},
                        {"name", "item"},
                        {"kind", "item"},
                        {"isVisible", 1},
                        {"useExpire", "2099-01-01 00:00:00"}});
    }
    // Fixed ids inside 1 to 300 already have an entry above, so only the others are added, with a
    // bare id, and no id in that range is listed twice.
    for (int id : ItemController::FIXED_CONFIG_IDS) {
        if (id < 1 || id > kKinds) list.push_back({{"itemId", id}});
    }
    return {{"itemConfList", list}};
}

// Instances spread over the kinds, each with its own id and end of validity.
Json records(int round) {
    Json list = Json::array();
    for (int i = 0; i < kRecords; ++i) {
        // The instance id depends on i alone, so every round names the same 1000 instances. Only
        // the amount moves with the round: for i = 5 it is 6, 7, then 1 in rounds 0, 1 and 2.
        list.push_back({{"itemId", 1 + i % kKinds},
                        {"num", 1 + (i + round) % 7},
                        {"userGoodsId", 100000 + i},
                        {"obtainTime", "2026-01-01 00:00:00"},
                        {"expireTime", "2098-01-01 00:00:00"}});
    }
    return {{"itemList", list}};
}

// The headless director is a member, so it exists before the constructor body runs and outlives
// the clear in the destructor. The listeners hold this object's address and count into it.
struct Bag {
    Bag() {
        ItemController::getInstance().clear();
        ItemController::getInstance().processItemConfig(configs(), "");
        for (int id = 1; id <= kKinds; ++id) {
            EventUtils::registeEventListener("bench", ItemController::ITEM_CHANGE + std::to_string(id),
                                             [this](Json&) { ++heard; });
        }
        ItemController::getInstance().updateItemList(records(0));
    }
    ~Bag() { ItemController::getInstance().clear(); }
    eng::test::HeadlessDirector headless;
    int64_t heard = 0;
};

void BM_UpdateItemList(benchmark::State& state) {
    Bag bag;
    // Built before the timed loop. The bag starts with round 0, so beginning at round 1 and
    // alternating makes each merge change the amount of every record.
    const Json lists[] = {records(1), records(2)};
    int n = 0;
    for (auto _ : state) ItemController::getInstance().updateItemList(lists[n++ % 2]);
    state.SetItemsProcessed(static_cast<int64_t>(n) * kRecords);
    state.counters["cpu_per_list"] = bench::cpuPerIteration(state);
    // At least one event per merged record is required: 10 passes need 10,000.
    if (bag.heard < static_cast<int64_t>(n) * kRecords) state.SkipWithError("listeners missed events");
}
BENCHMARK(BM_UpdateItemList)->Unit(benchmark::kMillisecond);

void BM_GetItemList(benchmark::State& state) {
    Bag bag;
    size_t kinds = 0;
    for (auto _ : state) {
        std::vector<ItemData*> list = ItemController::getInstance().getItemList();
        kinds = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    // Fixed ids outside 1 to 300 get a config but no record, so they are not expected here.
    if (kinds != kKinds) state.SkipWithError(("the bag lists " + std::to_string(kinds) + " kinds").c_str());
}
BENCHMARK(BM_GetItemList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
