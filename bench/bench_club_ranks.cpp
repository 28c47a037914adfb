// The members' ranking and the partner statistics, headless on the wide screen: 20 rows
// appended to 400 held with the keep-position reload and the frame that draws it, and binding
// one ranking row or one partner row to records that differ every time (long nicknames that are
// clipped, two-line groups and login times, counts), with the frame that draws the row's new
// texts. Each timed run starts from cold caches.
#include <benchmark/benchmark.h>

#include "HeadlessClubs.h"

#include <memory>
#include <string>

#include "CacheSweep.h"
#include "Quiet.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/panels/member_info/ClubMemberInfoRankItem.h"
#include "club/views/panels/member_info/ClubMemberInfoRankNode.h"
#include "club/views/panels/member_info/ClubPartnerGroupQueryItem.h"
#include "club/views/panels/member_info/ClubRankRow.h"
#include "core/util/TimeUtils.h"
#include "engine/ui/TableView.h"

// Every run is preceded by an untimed sweep of twice the last-level cache (a tenth of a second
// on a large cache), so the runs are counted out: left to a minimum time, the library would
// repeat a sub-millisecond run thousands of times and the program would not end for minutes.
namespace {

constexpr int64_t kClubId = 910002;
constexpr int kHeld = 400;
constexpr int kPage = 20;

Json rankRecord(int i) {
    Json r{{"userInfo", {{"avatar", ""}, {"nickName", "一位名字很长的牌友" + std::to_string(i)}}},
           {"bigWinner", i % 7},
           {"gameCount", 100 - i % 100},
           {"score", (i * 37) % 2001 - 1000}};
    if (i % 3 != 0) r["partner"] = {{"nickName", "合伙人" + std::to_string(i % 50)}, {"code", 70000000 + i % 50}};
    return r;
}

Json partnerRecord(int i) {
    const int64_t now = TimeUtils::getServerTime();
    return Json{{"member",
                 {{"avatar", ""},
                  {"nickName", "一位名字很长的组员" + std::to_string(i)},
                  {"code", 60000000 + i},
                  {"loginTime", (now - 97 * i) * 1000}}},
                {"time", (now - 86400 * (i % 30)) * 1000},
                {"gameCount", i % 90},
                {"cost", i % 300},
                {"partnerNum", i % 40}};
}

Json page(int from, int count, const char* token) {
    Json rows = Json::array();
    for (int i = from; i < from + count; ++i) rows.push_back(rankRecord(i));
    return Json{{"records", rows}, {"token", token}};
}

struct Ranks : bench::HeadlessClubs {
    Json club;
    Ranks() : HeadlessClubs(2436, 1125, 1624.f) {
        ClubManager::getInstance().initClubList(Json::array(
            {{{"clubId", kClubId}, {"clubName", "竞技馆"}, {"operationMode", 1}, {"privileges", {{{"level", 2}}}}}}));
        club = ClubManager::getInstance().findClub(kClubId)->root();
    }
    eng::Node& layer() { return *SceneManager::getInstance().getSceneLayer(); }
};

void BM_Append20To400AndSuperReload(benchmark::State& state) {
    bench::Quiet quiet;
    Ranks ranks;
    auto made = std::make_unique<ClubMemberInfoRankNode>(ranks.club);
    made->setContentSize({1070 + 290, 630});
    ClubMemberInfoRankNode& rank = ranks.layer().addChild(std::move(made));
    ranks.headless.stepFrames(1);
    eng::TableView* table = rank.table();
    if (!table) {
        state.SkipWithError("no table");
        return;
    }
    const Json held = page(0, kHeld, "a"), other = page(0, kHeld, "b"), more = page(kHeld, kPage, "b");
    bench::CacheSweep sweep;
    for (auto _ : state) {
        state.PauseTiming();
        // 400 rows under another token, read down to their end as a drag leaves them.
        rank.onMemberRanks(held, false);
        rank.onMemberRanks(other, false);
        table->jumpToBottom();
        ranks.headless.stepFrames(1, 0.f);
        sweep.run();
        state.ResumeTiming();
        rank.onMemberRanks(more, true);
        ranks.headless.stepFrames(1, 0.f);
    }
    if (rank.records().size() != kHeld + kPage) state.SkipWithError("the page was not appended");
}
BENCHMARK(BM_Append20To400AndSuperReload)->Iterations(50)->Unit(benchmark::kMillisecond);

template <class Row, class Make, class Bind>
void bindRows(benchmark::State& state, Make make, Bind bind) {
    Ranks ranks;
    // Wholly on screen, where the page's list (4 points in from its sides, 112 under its top,
    // under the column titles) shows its first row.
    auto made = std::make_unique<Row>(Ranks::kWidePageWidth - 8.f);
    made->setPosition(Ranks::kWidePageX + 4.f,
                      Ranks::kWidePageY + Ranks::kWidePageHeight - 112.f - ClubRankRow::ROW_HEIGHT);
    Row& row = ranks.layer().addChild(std::move(made));
    ranks.headless.stepFrames(1);
    bench::CacheSweep sweep;
    long long pixels = 0;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sweep.run();
        ++i;
        const Json record = make(i);
        state.ResumeTiming();
        bind(row, record, ranks.club);
        ranks.headless.stepFrames(1, 0.f);
        pixels += ranks.headless.director().getRenderer().getRedrawnPixels();
    }
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

void BM_BindARankingRow(benchmark::State& state) {
    bench::Quiet quiet;
    bindRows<ClubMemberInfoRankItem>(
        state, rankRecord,
        [](ClubMemberInfoRankItem& row, const Json& r, const Json& club) { row.setRecord(r, club); });
}
BENCHMARK(BM_BindARankingRow)->Iterations(100)->Unit(benchmark::kMicrosecond);

void BM_BindAPartnerRow(benchmark::State& state) {
    bench::Quiet quiet;
    bindRows<ClubPartnerGroupQueryItem>(state, partnerRecord,
                                        [](ClubPartnerGroupQueryItem& row, const Json& r, const Json& club) {
                                            row.setPartnerRank(r["time"].get<int64_t>() / 1000 % 2, r, club);
                                        });
}
BENCHMARK(BM_BindAPartnerRow)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
