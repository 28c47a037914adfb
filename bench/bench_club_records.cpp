// The club's record screens, headless on the wide screen with their pictures cached: filling a
// record row of four players (long nicknames, every mark), a record page's keep-position reload
// with 400 records held and the frame that draws it, and filling a replay row of four players.
// Each timed run starts from cold caches.
#include <benchmark/benchmark.h>

#include "HeadlessClubs.h"

#include <memory>
#include <string>
#include <type_traits>

#include "CacheSweep.h"
#include "Quiet.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/run.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/record/ClubRecordQueryItemNode.h"
#include "club/views/panels/record/ClubRecordQueryNode.h"
#include "club/views/panels/replay/ClubReplayListItemNode.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/TableView.h"
#include "lobby/run.h"
#include "support/engine/HeadlessDirector.h"

// Every run is preceded by an untimed sweep of twice the last-level cache (a tenth of a second
// on a large cache), so the runs are counted out: left to a minimum time, the library would
// repeat a sub-millisecond run thousands of times and the program would not end for minutes.
namespace {

constexpr int64_t kClubId = 920001;
constexpr int kHeld = 400;

// A finished room of four with every mark a cell draws: ranks, the owner, the dismissal, scores
// on both sides of 0, and nicknames longer than the cell.
Json record(int i) {
    Json players = Json::array();
    for (int k = 0; k < 4; ++k) {
        players.push_back({{"guid", std::to_string(80000000 + i * 4 + k)},
                           {"nickname", "一位名字非常长的牌友" + std::to_string(i * 4 + k)},
                           {"avatar", ""},
                           {"score", (k - 1) * (i % 7 + 1)},
                           {"rank", k + 1}});
    }
    Json rounds = Json::array();
    for (int r = 1; r <= 8; ++r) rounds.push_back({{"round", r}, {"replayId", 1767000000000LL + i * 8 + r}});
    return Json{{"_id", "r" + std::to_string(i)},
                {"code", i % 2 ? Json("0" + std::to_string(10000 + i)) : Json(400000 + i)},
                {"game", i % 3 ? "phz" : "unknown"},
                {"round", 8},
                {"config", {{"totalRound", 8}}},
                {"endTime", 1774251000000LL + i * 60000LL},
                {"owner", players[i % 4]["guid"]},
                {"dismiss", {{"proponent", players[(i + 1) % 4]["guid"]}}},
                {"players", players},
                {"rounds", rounds}};
}

Json replay(int i) {
    Json players = Json::array();
    for (int k = 0; k < 4; ++k)
        players.push_back({{"nickname", "一位名字非常长的牌友" + std::to_string(i * 4 + k)}, {"score", (k - 2) * i}});
    return Json{{"code", "0" + std::to_string(10000 + i)},
                {"replayId", std::to_string(1234567890123456000LL + i)},
                {"endTime", 1774251000000LL + i * 60000LL},
                {"round", i % 8 + 1},
                {"totalRound", 8},
                {"game", "phz"},
                {"recordId", "r" + std::to_string(i)},
                {"players", players}};
}

struct Records : bench::HeadlessClubs {
    Json club;
    Records() : HeadlessClubs(2436, 1125, 1624.f) {
        ClubManager::getInstance().initClubList(
            Json::array({{{"clubId", kClubId}, {"clubName", "竞技馆"}, {"operationMode", 1}}}));
        club = ClubManager::getInstance().findClub(kClubId)->root();
    }
    eng::Node& layer() { return *SceneManager::getInstance().getSceneLayer(); }
    eng::TableView& table() {
        auto made = std::make_unique<eng::TableView>();
        made->setContentSize({1360, 546});
        return layer().addChild(std::move(made));
    }
};

// Times `reset` of one row, alternating between two lines so that every text changes, and
// counts the label pictures a reset draws.
template <class Row>
void timeResets(benchmark::State& state, Records& screen, Row& row, const Json (&lines)[2]) {
    screen.headless.stepFrames(1);
    bench::CacheSweep sweep;
    const std::uint64_t before = eng::Label::rasterizationCount();
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        k ^= 1;
        state.ResumeTiming();
        if constexpr (std::is_same_v<Row, ClubRecordQueryItemNode>) {
            row.reset(lines[k], nullptr, nullptr, nullptr);
        } else {
            row.reset(lines[k], nullptr, nullptr);
        }
    }
    state.counters["labels"] = benchmark::Counter(static_cast<double>(eng::Label::rasterizationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_RecordRowResetOfFour(benchmark::State& state) {
    bench::Quiet quiet;
    Records screen;
    eng::TableView& table = screen.table();
    auto& row = table.addChild(std::make_unique<ClubRecordQueryItemNode>(table, eng::Size{1360, 270}));
    const Json records[] = {Json{{"record", record(1)}}, Json{{"record", record(2)}}};
    timeResets(state, screen, row, records);
}
BENCHMARK(BM_RecordRowResetOfFour)->Iterations(100)->Unit(benchmark::kMicrosecond);

void BM_RecordPageSuperReloadWith400(benchmark::State& state) {
    bench::Quiet quiet;
    Records screen;
    auto made = std::make_unique<ClubRecordQueryNode>(Json{
        {"club", screen.club},
        {"gameFlags", Json::array({{{"name", "phz"}, {"value", "跑胡子"}}, {{"name", "pdk"}, {"value", "跑得快"}}})}});
    made->setContentSize({1360, 630});
    ClubRecordQueryNode& page = screen.layer().addChild(std::move(made));
    screen.headless.stepFrames(1);
    Json held = Json::array();
    for (int i = 0; i < kHeld; ++i) held.push_back(record(i));
    page.appendRecords(held);
    eng::TableView* table = page.table();
    if (!table || page.records().size() != kHeld) {
        state.SkipWithError("no page holding 400 records");
        return;
    }
    // Read from the end, where a drag leaves the reader.
    table->jumpToBottom();
    screen.headless.stepFrames(1);
    bench::CacheSweep sweep;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        state.ResumeTiming();
        ClubTableViewReloadComponent::superReload(*table);
        screen.headless.stepFrames(1, 0.f);
    }
}
BENCHMARK(BM_RecordPageSuperReloadWith400)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_ReplayRowResetOfFour(benchmark::State& state) {
    bench::Quiet quiet;
    Records screen;
    eng::TableView& table = screen.table();
    auto& row = table.addChild(std::make_unique<ClubReplayListItemNode>(table));
    const Json lines[] = {Json{{"replay", replay(1)}}, Json{{"replay", replay(2)}}};
    timeResets(state, screen, row, lines);
}
BENCHMARK(BM_ReplayRowResetOfFour)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
