// The rated match's hot paths: a 40-room match (3 fees, 10 awards a room) built as RateMatchData
// with its default room, a 100-row leader board built as RateRankData, and a cached board served
// with its event to a listener, as the board screen's refresh asks for it.
#include <benchmark/benchmark.h>

#include "core/event/EventUtils.h"
#include "core/util/TimeUtils.h"
#include "match/controller/RateMatchController.h"
#include "match/model/rate/RateMatchData.h"
#include "match/model/rate/RateRankData.h"
#include "names/MatchEventConfig.h"
#include "support/engine/HeadlessDirector.h"

namespace {

Json fortyRooms() {
    Json rooms = Json::array();
    for (int r = 0; r < 40; ++r) {
        Json fees = Json::array();
        for (int f = 0; f < 3; ++f)
            fees.push_back({{"_id", "f" + std::to_string(r * 3 + f)},
                            {"type", f == 0 ? 30 : 10 * f},
                            {"section", {1000 * (r + 1), 1000 * (r + 2)}},
                            {"costs", {{{"itemId", 0}, {"amount", 100 * r}, {"name", "金币"}}}}});
        Json awards = Json::array();
        for (int a = 0; a < 10; ++a)
            awards.push_back({{"type", 70}, {"section", {a + 1, a + 1}}, {"gains", {{{"itemId", 0}, {"amount", 10}}}}});
        rooms.push_back({{"matchRoomDataId", "room-" + std::to_string(r)},
                         {"matchId", "m"},
                         {"game", "phz"},
                         {"type", 4},
                         {"baseScore", 10 * (r + 1)},
                         {"onlinePlayerCount", r},
                         {"fees", fees},
                         {"awards", awards}});
    }
    return Json{{"_id", "m"}, {"onlinePlayerCount", 0}, {"matchRooms", rooms}};
}

Json hundredRows() {
    Json rows = Json::array();
    for (int i = 0; i < 100; ++i)
        rows.push_back(
            {{"rankInfo", {{"nickName", "p" + std::to_string(i)}, {"abilityScore", 5000 - i}, {"rank", i + 1}}}});
    return Json{{"statusCode", 0}, {"game", "phz"},     {"rankType", 1},
                {"rankNum", 100},  {"rankInfos", rows}, {"selfRankInfo", {{"rank", 50}, {"gameCount", 9}}}};
}

void BM_RateMatchOfFortyRooms(benchmark::State& state) {
    const Json match = fortyRooms();
    for (auto _ : state) {
        RateMatchData data(match, 39500);
        benchmark::DoNotOptimize(data.getDefaultRateRoom());
    }
}
BENCHMARK(BM_RateMatchOfFortyRooms)->Unit(benchmark::kMicrosecond);

void BM_RateRankOfHundredRows(benchmark::State& state) {
    const Json reply = hundredRows();
    for (auto _ : state) {
        RateRankData board(reply, 100);
        benchmark::DoNotOptimize(board.getRankList().data());
    }
}
BENCHMARK(BM_RateRankOfHundredRows)->Unit(benchmark::kMicrosecond);

void BM_CachedBoardWithItsEvent(benchmark::State& state) {
    eng::test::HeadlessDirector headless;
    RateMatchController& rated = RateMatchController::getInstance();
    rated.processRateRankData(hundredRows());
    int heard = 0;
    EventUtils::registeEventListener("bench", MatchEventConfig::RATE_RANK_DATE_UPDATE, [&heard](Json&) { ++heard; });
    for (auto _ : state) rated.requestEnterRank(std::string("phz"), 1);
    state.counters["events"] = heard;
}
BENCHMARK(BM_CachedBoardWithItsEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
