// The matches' hot paths: a 40-room match (3 fees, 10 awards a room) built as RateMatchData
// with its default room, a 100-row leader board built as RateRankData, a cached board served
// with its event to a listener, as the board screen's refresh asks for it; and for the timed
// matches, 100 room records (5 rounds, 3 fees, 10 awards) merged into the controller's cache,
// first seen and refreshed (counts moved, or everything changed), and the "match" group's work
// on one timed table's "room.finish".
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "common/config/CMNEventConfig.h"
#include "core/event/EventUtils.h"
#include "core/util/TimeUtils.h"
#include "match/controller/MatchTaskController.h"
#include "match/controller/RateMatchController.h"
#include "match/controller/TimerMatchController.h"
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

// A timed run's record as "match.getMatchRoomDataExtends" gives it.
Json timedRoom(int r) {
    Json fees = Json::array();
    for (int f = 0; f < 3; ++f)
        fees.push_back({{"_id", "t" + std::to_string(r * 3 + f)},
                        {"type", f == 0 ? 20 : 10},
                        {"costs", {{{"itemId", f}, {"amount", 100 * (f + 1)}, {"name", "金币"}}}}});
    Json awards = Json::array();
    for (int a = 0; a < 10; ++a)
        awards.push_back(
            {{"type", 70}, {"section", {a + 1, a + 1}}, {"gains", {{{"itemId", 0}, {"amount", 1000 - a}}}}});
    Json rounds = Json::array();
    for (int i = 0; i < 5; ++i)
        rounds.push_back({{"stage", i == 4 ? 3 : 1},
                          {"type", i == 4 ? 1 : 2},
                          {"endRoundConditions", {{{"type", 11}, {"value", 2}}}},
                          {"nextRoundConditions", {{{"_id", "rank"}, {"value", 96 >> i}}}}});
    return {{"matchRoomId", "room-" + std::to_string(r)},
            {"matchRoomDataId", "run-" + std::to_string(r)},
            {"matchId", "m" + std::to_string(r)},
            {"name", "定时赛"},
            {"game", "phz"},
            {"startTime", 1767250000000},
            {"playerCount", 40 + r},
            {"playerStatus", r % 3},
            {"roundConfig", {{"items", rounds}}},
            {"recordInfo", {{"bestRank", 3}, {"winChampionshipCount", 1}}},
            {"fees", fees},
            {"awards", awards},
            {"avoidRelegationDuration", 20}};
}

Json hundredTimedRooms() {
    Json rooms = Json::array();
    for (int r = 0; r < 100; ++r) rooms.push_back(timedRoom(r));
    return rooms;
}

// Each merge meets an empty cache, as after a login (the login empties it untimed). The rooms
// are handed over as a parsed reply's are (moved); making that reply is not timed.
void BM_TimedCacheFirstMerge(benchmark::State& state) {
    eng::test::HeadlessDirector headless;
    TimerMatchController& timer = TimerMatchController::getInstance();
    const Json rooms = hundredTimedRooms();
    for (auto _ : state) {
        state.PauseTiming();
        EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_LOGINSUCESS);
        Json reply = rooms;
        state.ResumeTiming();
        timer.updateMatchInfo(std::move(reply));
    }
    benchmark::DoNotOptimize(timer.getMatchInfoById(std::string("room-99"), std::nullopt));
}
BENCHMARK(BM_TimedCacheFirstMerge)->Unit(benchmark::kMicrosecond);

// The same runs a minute later: every count moved, every third player's state too. With
// `deep` every fee, award and round of every room changed as well, the worst a refresh meets.
Json movedTimedRooms(bool deep) {
    Json rooms = hundredTimedRooms();
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        Json& room = rooms[r];
        room["playerCount"] = room["playerCount"].get<int>() + 3;
        if (r % 3 == 0) room["playerStatus"] = 2;
        if (!deep) continue;
        for (Json& fee : room["fees"]) fee["costs"][0]["amount"] = fee["costs"][0]["amount"].get<int>() + 1;
        for (Json& award : room["awards"]) award["gains"][0]["amount"] = 1;
        for (Json& round : room["roundConfig"]["items"]) round["endRoundConditions"][0]["value"] = 3;
    }
    return rooms;
}

// The hall's 60-second refresh: the same runs again, each record updated in place. The
// replies alternate, so each refresh meets a cache that holds the other one.
void refreshMerge(benchmark::State& state, bool deep) {
    eng::test::HeadlessDirector headless;
    TimerMatchController& timer = TimerMatchController::getInstance();
    const Json replies[2] = {hundredTimedRooms(), movedTimedRooms(deep)};
    timer.updateMatchInfo(replies[0]);
    std::size_t next = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Json reply = replies[next];
        next ^= 1;
        state.ResumeTiming();
        timer.updateMatchInfo(std::move(reply));
    }
    benchmark::DoNotOptimize(timer.getMatchInfoById(std::string("room-99"), std::nullopt));
}

void BM_TimedCacheRefreshMerge(benchmark::State& state) {
    refreshMerge(state, false);
}
BENCHMARK(BM_TimedCacheRefreshMerge)->Unit(benchmark::kMicrosecond);

void BM_TimedCacheRefreshMergeAllChanged(benchmark::State& state) {
    refreshMerge(state, true);
}
BENCHMARK(BM_TimedCacheRefreshMergeAllChanged)->Unit(benchmark::kMicrosecond);

// What the group's row does on the push: the tasks' line, then the timed match's result, held
// while the player sits at the table. The tasks' log line is written, to /dev/null while timed.
void BM_MatchGroupOnTimedRoomFinish(benchmark::State& state) {
    eng::test::HeadlessDirector headless;
    TimerMatchController& timer = TimerMatchController::getInstance();
    timer.updateMatchInfo(Json::array({timedRoom(7)}));
    const Json room{{"type", 3},
                    {"code", 100001},
                    {"game", "phz"},
                    {"config", {{"matchRoomDataId", "run-7"}, {"maxPlayers", 3}, {"type", 2}, {"game", "phz"}}}};
    timer.processRoomInit({{"room", room}});
    Json finished = room;
    finished["finishInfo"] = {
        {"match", Json{{"players", {{{"status", 1}, {"rank", 12}, {"inningCount", 2}, {"rankAtTable", 1}}}},
                       {"round", 2},
                       {"alivePlayerCount", 48},
                       {"leftRoomCount", 5},
                       {"waitingForNextRound", true},
                       {"awards", {{{"type", 60}, {"gains", {{{"itemId", 0}, {"amount", 10}}}}}}}}
                      .dump()}};
    const Json push{{"room", finished}};
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    for (auto _ : state) {
        MatchTaskController::getInstance().updateTask(push);
        timer.processRoomFinish(push);
    }
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(null);
    close(saved);
    state.counters["held"] = timer.getCurResultData().has_value();
}
BENCHMARK(BM_MatchGroupOnTimedRoomFinish)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
