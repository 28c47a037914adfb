// The mall's load of 500 goods (two prices, three gains, two regions each) with their limits
// and discounts, and the values every goods cell reads, over 1000 goods.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/controller/ItemController.h"
#include "core/util/TimeUtils.h"
#include "lobby/controller/MallController.h"
#include "support/engine/HeadlessDirector.h"

namespace {

Json goodsList(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) {
        list.push_back(
            {{"mallId", 1000 + i},
             {"goodsName", "goods"},
             {"sortId", n - i},
             {"label", i % 3 ? "left" : "right"},
             {"region", {{{"regionId", 1 + i % 8}, {"sortId", i}}, {{"regionId", 2}, {"location", 1}}}},
             {"gainItem", {{{"itemId", 0}, {"num", 100}}, {{"itemId", 19}, {"num", 2}}, {{"itemId", 108}, {"num", 1}}}},
             {"costItem", {{{"itemId", 108}, {"num", 10 + i}}, {{"itemId", 106}, {"num", 600}}}},
             {"capacity", -1},
             {"dailyLimit", i % 5 ? -1 : 3},
             {"totalLimit", -1}});
    }
    return {{"statusCode", 0}, {"goodsList", list}};
}

Json limits(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; i += 2)
        list.push_back({{"goodsId", 1000 + i}, {"limitType", 1 + i % 3}, {"days", 7}, {"totalNum", 5}, {"num", i % 4}});
    return {{"statusCode", 0}, {"limitInfo", list}};
}

Json activities(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; i += 3)
        list.push_back({{"mallId", 1000 + i},
                        {"beginTime", "2026-01-01 00:00:00"},
                        {"endTime", "2099-01-01 00:00:00"},
                        {"discount", 0.85},
                        {"totalNum", i % 2 ? -1 : 10},
                        {"curNum", 1},
                        {"icon", "http://x/i.png"}});
    return {{"statusCode", 0}, {"activityInfo", list}};
}

// The system's console lines go nowhere while a benchmark is timed.
class Quiet {
public:
    Quiet() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~Quiet() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

struct Mall {
    Mall() {
        TimeUtils::setServerTime(TimeUtils::changeToUnix("2026-06-01 12:00:00"));
        ItemController::getInstance().processItemConfig(
            {{"itemConfList", {{{"itemId", 0}}, {{"itemId", 19}}, {{"itemId", 108}}, {{"itemId", 106}}}}}, "");
    }
    void load(const Json& goods, const Json& limit, const Json& activity) {
        MallController& mall = MallController::getInstance();
        mall.processMallGoodsData(goods);
        mall.processUserLimitInfo(limit, "");
        mall.processUserActivity(activity, "");
    }
    eng::test::HeadlessDirector headless;
};

void BM_LoadMall(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Mall mall;
    const Json goods = goodsList(n), limit = limits(n), activity = activities(n);
    Quiet quiet;
    for (auto _ : state) mall.load(goods, limit, activity);
    if (!MallController::getInstance().getMallData(1000 + n - 1)) state.SkipWithError("goods missing");
}
BENCHMARK(BM_LoadMall)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_GoodsCellValues(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Mall mall;
    {
        Quiet quiet;
        mall.load(goodsList(n), limits(n), activities(n));
    }
    std::vector<MallData*> all;
    for (int i = 0; i < n; ++i) all.push_back(MallController::getInstance().getMallData(1000 + i));
    int64_t sum = 0;
    for (auto _ : state) {
        for (const MallData* g : all) {
            sum += g->isInActivity();
            sum += g->getFirstCostItem()->getCostNum();
            sum += static_cast<int64_t>(g->getLimitDes().size());
            sum += g->getMaxCount();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GoodsCellValues)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
