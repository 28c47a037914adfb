// Filing a page of 30 finished-room records (4 players, 16 rounds, all four statistics texts)
// through the record controller's reply handler, as the record list receives it.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchStats.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcService.h"
#include "core/util/ScheduleUtils.h"
#include "lobby/controller/LobbyRecordController.h"
#include "lobby/run.h"
#include "support/FakeGrpcHub.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using R = LobbyRecordController;

constexpr int kPlayers = 4;
constexpr int kRounds = 16;

// Player p's id as text: p = 2 gives "500002". The statistics, player lists, round scores and
// owner all take their ids from here, so the same four ids match across every part of a record.
std::string guid(int p) {
    return std::to_string(500000 + p);
}

// Builds the four statistics as separate JSON documents and returns each one as text through
// dump(), so the values in a record's finalInfo are strings, not objects.
Json statistics() {
    Json scoreInfo = Json::array(), settle = Json::array(), favour = Json::object(), xq = Json::array();
    for (int p = 0; p < kPlayers; ++p) {
        scoreInfo.push_back({{"guid", guid(p)}, {"winNum", p}, {"cardNum", 20 + p}, {"bombNum", 1}, {"zhaNiao", p}});
        settle.push_back({{"guid", guid(p)},
                          {"pingHu", p},
                          {"ziMo", 1},
                          {"dianPao", 0},
                          {"mingTang", {{{"name", "天胡"}, {"counts", 1}}, {{"name", "地胡"}, {"counts", 2}}}}});
        favour[guid(p)] = {{"pingHu", p}, {"ziMo", 2}, {"dianPao", 1}};
        xq.push_back({{"guid", guid(p)}, {"winCount", 3}, {"lossCount", 1}, {"heCount", 0}, {"maxMultiKill", 2}});
    }
    // The wrappings differ: scoreInfo is a bare array and favourCountsByGuid a bare object keyed
    // by guid, while settleInfo puts its array under "data" and xq under "players".
    return {{"scoreInfo", scoreInfo.dump()},
            {"settleInfo", Json{{"data", settle}}.dump()},
            {"favourCountsByGuid", favour.dump()},
            {"xq", Json{{"players", xq}}.dump()}};
}

Json page() {
    const Json finalInfo = statistics();
    Json records = Json::array();
    for (int i = 0; i < R::PAGE_SIZE; ++i) {
        Json players = Json::array(), rounds = Json::array();
        for (int p = 0; p < kPlayers; ++p)
            players.push_back({{"guid", guid(p)}, {"nickname", "p" + guid(p)}, {"score", p * 7 - 10}, {"rank", p + 1}});
        for (int r = 1; r <= kRounds; ++r) {
            Json scores = Json::array();
            // The score stays within -2 to 2: round 1 gives the four players -1, 0, 1, 2 and round
            // 2 gives 0, 1, 2, -2.
            for (int p = 0; p < kPlayers; ++p) scores.push_back({{"guid", guid(p)}, {"score", (r + p) % 5 - 2}});
            // Replay ids stay distinct over the page because r never reaches 100: record 2, round
            // 3 ends in 203.
            rounds.push_back({{"round", r},
                              {"replayId", 1735000000000 + i * 100 + r},
                              {"endTime", 1766894400000 + r},
                              {"players", scores}});
        }
        records.push_back({{"_id", "rec" + std::to_string(i)},
                           {"code", 100000 + i},
                           {"game", "phz"},
                           {"owner", guid(0)},
                           {"endTime", 1766894400000},
                           {"config", {{"game", "phz"}, {"totalRound", kRounds}}},
                           {"players", players},
                           {"rounds", rounds},
                           {"finalInfo", finalInfo}});
    }
    return {{"statusCode", 0}, {"records", records}, {"totalCount", 1000000}};
}

void BM_ProcessLobbyRecordPage(benchmark::State& state) {
    eng::test::HeadlessDirector headless;
    AppConfig::applyDesignResolution(headless.director());
    SceneManager::getInstance().init(&headless.scene());
    ScheduleUtils::getInstance().init(headless.scene());
    common::run();
    lobby::run();
    FakeGrpcHub hub;
    MessageCenter::getInstance().createNetClient("127.0.0.1", 6000, nullptr, MessageCenter::NET_TYPE_GRPC);
    hub.latest()->emitState(GrpcService::CONNECT);
    // Built before the loop, so making the JSON is not timed; the same reply serves each iteration
    // and only the request it answers changes.
    const Json reply = page();
    R& records = R::getInstance();
    int day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new day each time: the list starts empty and the request is the one the reply answers.
        Json query = R::defaultQuery();
        // A count of 1 gives day 2, 27 gives 28 and 28 wraps to 1, so the day exists in every
        // month and differs from the one before.
        query["selTimeObj"]["day"] = 1 + (++day % 28);
        records.sendGetLobbyRecord(query);
        // Read after the send, so back() is the request just made; its id ties the reply to that
        // query.
        const std::string id = hub.latest()->sent.back().requestid();
        state.ResumeTiming();
        records.processLobbyRecord(reply, id);
        benchmark::DoNotOptimize(records.getRecordList().size());
    }
    state.counters["cpu_per_page"] = bench::cpuPerIteration(state);
    // Checked once, after the last reply: a run that filed nothing reports an error, not just a
    // fast time.
    if (records.getRecordList().size() != static_cast<std::size_t>(R::PAGE_SIZE))
        state.SkipWithError("the page was not filed");
}
BENCHMARK(BM_ProcessLobbyRecordPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
