// The mall's load of 500 goods (two prices, three gains, two regions each) with a limit record
// and a discount for every one of them, into a mall that holds them already or holds them
// with every goods changed, and the four values every goods cell reads, over 1000 goods. Both start with cold caches: a
// buffer larger than the last-level cache is swept before each timed pass, outside the timed region. The load's replies
// are then decoded from their wire text, as the stream hands them over just before their handlers run (untimed: the
// decoding is the stream's). The records are the loose kind servers send: every
// other goods gives its ids, amounts, limits and discount factors as text, every goods has its
// own name, picture and amounts, and every discount and limit is in force, so each read takes
// its longest way. The load is the controller's own chain, its requests going out on a stream:
// goods, then the limits reply, then the discounts reply, each answering the request it sent.
// Goals: the load under 3 ms, the four reads over 1000 goods under 0.3 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "CacheSweep.h"
#include "LobbyOnStream.h"
#include "Quiet.h"
#include "common/controller/ItemController.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcService.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "lobby/controller/MallController.h"
#include "lobby/run.h"
#include "platform/PlatformManager.h"
#include "record/BoundedJson.h"
#include "support/FakeGrpcHub.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr int kFirstId = 1000;

// A number as the goods gives it: as text on every other goods.
Json loose(int goods, int64_t value) {
    return goods % 2 ? Json(std::to_string(value)) : Json(value);
}

// `edition` changes every goods' name and money price: a list whose every goods changed.
Json goodsRecord(int i, int n, int edition = 0) {
    const std::string id = std::to_string(i);
    auto amount = [i](int item, int64_t num) { return Json{{"itemId", loose(i, item)}, {"num", loose(i, num)}}; };
    return {{"mallId", loose(i, kFirstId + i)},
            {"goodsName", "限时礼包" + id + "号" + (edition ? "（新）" : "")},
            {"goodsDesc", "礼包" + id + "：金币、元宝与V币，每日限购"},
            {"icon", "https://img.example/mall/goods_" + id + ".png"},
            {"label", i % 3 == 0   ? "right"
                      : i % 3 == 1 ? "left"
                                   : "https://img.example/mall/label_" + id + ".png"},
            {"sortId", loose(i, n - i)},
            {"region",
             {{{"regionId", loose(i, 1 + i % 8)}, {"location", loose(i, 1 + i % 2)}, {"sortId", loose(i, i)}},
              {{"regionId", loose(i, 2)}, {"location", loose(i, 1)}, {"sortId", loose(i, n - i)}}}},
            {"gainItem", {amount(0, 10000 + i), amount(19, 2 + i % 5), amount(108, 1 + i % 3)}},
            {"costItem", {amount(108, 10 + i), amount(106, 600 + i + edition)}},
            {"capacity", loose(i, i % 7 ? -1 : 50 + i)},
            {"dailyLimit", loose(i, i % 5 ? -1 : 3)},
            {"totalLimit", loose(i, i % 11 ? -1 : 20)},
            {"levelLimit", false},
            {"detailType", loose(i, 1 + i % 4)},
            {"attiredType", 0}};
}

Json goodsList(int n, int edition = 0) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) list.push_back(goodsRecord(i, n, edition));
    return {{"statusCode", 0}, {"goodsList", list}};
}

// A limit record for every goods, half of them per period.
Json limits(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) {
        list.push_back({{"goodsId", loose(i, kFirstId + i)},
                        {"limitType", loose(i, 1 + i % 2)},
                        {"days", loose(i, 7)},
                        {"totalNum", loose(i, 5 + i % 4)},
                        {"num", loose(i, i % 4)}});
    }
    return {{"statusCode", 0}, {"limitInfo", list}};
}

// A running discount with an allowance for every goods, its factor as text on every other one,
// in five campaigns of their own windows.
Json activities(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) {
        list.push_back({{"mallId", loose(i, kFirstId + i)},
                        {"beginTime", "2026-0" + std::to_string(1 + i % 5) + "-01 00:00:00"},
                        {"endTime", "2099-0" + std::to_string(1 + i % 5) + "-01 00:00:00"},
                        {"discount", i % 2 ? Json("0.85") : Json(0.8 + 0.01 * (i % 10))},
                        {"totalNum", loose(i, 10 + i % 5)},
                        {"curNum", loose(i, i % 3)},
                        {"icon", "https://img.example/mall/act_" + std::to_string(i) + ".png"}});
    }
    return {{"statusCode", 0}, {"activityInfo", list}};
}

Json itemConfigs() {
    Json list = Json::array();
    for (const auto& [id, name] : {std::pair{0, "金币"}, {19, "元宝"}, {106, "人民币"}, {108, "V币"}}) {
        list.push_back({{"itemId", id},
                        {"name", name},
                        {"kind", "item"},
                        {"desc", std::string(name) + "，可在商城购买"},
                        {"icon", "https://img.example/items/" + std::to_string(id) + ".png"},
                        {"extra", ""}});
    }
    return {{"itemConfList", list}};
}

// The lobby started on a stream the controller's requests go out on.
struct Mall : bench::LobbyOnStream {
    Mall() { ItemController::getInstance().processItemConfig(itemConfigs(), ""); }
    // The chain from the goods on, each reply answering the controller's own request. The goods
    // reply is handed over as the stream gives it to its path's taker: to keep.
    void load(Json goods, const Json& limit, const Json& activity) {
        MallController& mall = MallController::getInstance();
        mall.processMallGoodsData(std::move(goods));
        mall.processUserLimitInfo(limit, lastSent());
        mall.processUserActivity(activity, lastSent());
    }
};

// A mall that holds the list already is loaded again; with `changed` each load's goods all
// differ from those the mall holds (two editions of the list take turns), the worst a load meets.
void loadMall(benchmark::State& state, bool changed) {
    const int n = static_cast<int>(state.range(0));
    bench::Quiet quiet;
    Mall mall;
    const std::string goodsTexts[2] = {goodsList(n).dump(), goodsList(n, 1).dump()};
    const std::string limitText = limits(n).dump(), activityText = activities(n).dump();
    mall.load(BoundedJson::parse(goodsTexts[0]), limits(n), activities(n));
    int edition = 0;
    Json goods, limit, activity;
    for (auto _ : state) {
        state.PauseTiming();
        // The last pass's replies went with the frame that handled them.
        goods = limit = activity = nullptr;
        bench::sweep().run();
        if (changed) edition ^= 1;
        goods = BoundedJson::parse(goodsTexts[edition]);
        limit = BoundedJson::parse(limitText);
        activity = BoundedJson::parse(activityText);
        state.ResumeTiming();
        mall.load(std::move(goods), limit, activity);
    }
    const MallData* last = MallController::getInstance().getMallData(kFirstId + n - 1);
    if (!last || !last->isInActivity() || !last->isLimitGood()) state.SkipWithError("goods not loaded");
}

void BM_LoadMall(benchmark::State& state) {
    loadMall(state, false);
}
// Each pass sweeps the caches first (some 20 ms untimed): a fixed count keeps the run short.
BENCHMARK(BM_LoadMall)->Arg(500)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_LoadMallAllChanged(benchmark::State& state) {
    loadMall(state, true);
}
BENCHMARK(BM_LoadMallAllChanged)->Arg(500)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_GoodsCellValues(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench::Quiet quiet;
    Mall mall;
    mall.load(goodsList(n), limits(n), activities(n));
    std::vector<MallData*> all;
    for (int i = 0; i < n; ++i) all.push_back(MallController::getInstance().getMallData(kFirstId + i));
    int64_t sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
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
BENCHMARK(BM_GoodsCellValues)->Arg(1000)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
