// Robot-only rounds of the peer's round engine on one core: the deal, every turn's offers (the
// hu checks run the rules core's ready-hand search), the robots' answers and the settlement.
// Goal: more than 2,000 rounds per second. The room variant adds what the peer sends: every
// push built for a player in trustee, whose seat the robot plays. The many-rooms variant plays
// 200 rooms of 8 rounds at once and reports the resident memory once they closed; goal: within
// 25% of what it was before they opened.

#include "peer/PeerRobot.h"
#include "peer/PeerRoomConfig.h"
#include "peer/PeerRoomHost.h"
#include "peer/PeerRound.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

peer::PeerRoundConfig config() {
    peer::PeerRoundConfig c;
    c.huLine = 10;
    for (const auto& item : peer::PeerRoomConfig::defaultPatterns())
        c.patterns.push_back(phz::MingTangConfig::fromJson(item));
    return c;
}

void BM_RobotRounds(benchmark::State& state) {
    const int seats = static_cast<int>(state.range(0));
    const peer::PeerRoundConfig cfg = config();
    std::vector<std::string> guids;
    for (int i = 0; i < seats; ++i) guids.push_back(std::to_string(900001 + i));
    std::uint64_t seed = 1;
    std::uint64_t searches = 0, decisions = 0, wins = 0;
    for (auto _ : state) {
        peer::PeerRound round(cfg, guids, static_cast<int>(seed % seats), seed);
        ++seed;
        round.start();
        while (!round.over()) {
            for (int s = 0; s < seats; ++s) {
                if (auto d = peer::PeerRobot::choose(round, s)) round.answer(s, *d);
            }
        }
        searches += round.searches();
        decisions += round.history().size();
        wins += round.result().winner >= 0;
        benchmark::DoNotOptimize(round.result().scores.data());
    }
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ting_searches_per_round"] = static_cast<double>(searches) / state.iterations();
    state.counters["decisions_per_round"] = static_cast<double>(decisions) / state.iterations();
    state.counters["win_share"] = static_cast<double>(wins) / state.iterations();
}
BENCHMARK(BM_RobotRounds)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

class InstantClock : public peer::PeerClock {
public:
    std::int64_t nowMs() const override { return now_; }
    void after(int delayMs, std::function<void()> task) override { tasks_.emplace(now_ + delayMs, std::move(task)); }
    void runAll() {
        while (!tasks_.empty()) {
            auto it = tasks_.begin();
            now_ = it->first;
            auto task = std::move(it->second);
            tasks_.erase(it);
            task();
        }
    }

private:
    std::int64_t now_ = 0;
    std::multimap<std::int64_t, std::function<void()>> tasks_;
};

void BM_RobotRoomRounds(benchmark::State& state) {
    InstantClock clock;
    peer::PeerRoomOptions o;
    o.robotDelayMs = 0;
    o.robotThinkMs = 0;
    std::size_t bytes = 0;
    peer::PeerRoomHost host(o, clock, [&](std::vector<peer::PeerPush> p) {
        for (const auto& push : p) bytes += push.body.dump().size();
    });
    int player = 10000;
    for (auto _ : state) {
        const std::string guid = std::to_string(++player);
        const auto created = host.request(guid, "room.create", {{"config", {{"maxPlayers", 3}, {"totalRound", 1}}}});
        const int code = created.reply.body["room"]["code"].get<int>();
        host.request(guid, "room.takeOver", {{"code", code}, {"takenOver", true}});
        auto o2 = host.request(guid, "room.ready", {{"code", code}});
        for (const auto& push : o2.pushes) bytes += push.body.dump().size();
        clock.runAll();
    }
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["push_bytes_per_round"] = static_cast<double>(bytes) / state.iterations();
}
BENCHMARK(BM_RobotRoomRounds)->Unit(benchmark::kMicrosecond);

// Resident memory of the process in bytes, from the kernel's page count, once the allocator gave
// back what it holds free: what is left is what the process keeps.
double residentBytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// 200 rooms of three seats play 8 rounds each at once, their turns interleaved by the clock, one
// player in each under trustee (so every push is built), each seeded apart. Reported: rounds per
// second, and the resident memory after the last run's rooms closed (the host still running)
// against before they opened. The first run starts from the bare process (rss_cold_MB) and
// grows by what the bounded stores hold (replays, ended rooms kept for records): its growth
// (rss_cold_growth_pct) is the figure the goal is about; the runs after it show whether rooms
// leave anything behind.
void BM_TwoHundredRoomsOfEightRounds(benchmark::State& state) {
    constexpr int kRooms = 200;
    constexpr int kRounds = 8;
    double coldBefore = 0, coldAfter = 0, before = 0, after = 0;
    std::size_t pushes = 0;
    int player = 10000;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        InstantClock clock;
        peer::PeerRoomOptions o;
        o.seed = seed++;
        o.robotDelayMs = 0;
        o.robotThinkMs = 1;
        auto host =
            std::make_unique<peer::PeerRoomHost>(o, clock, [&](std::vector<peer::PeerPush> p) { pushes += p.size(); });
        if (coldBefore == 0) coldBefore = residentBytes();
        before = residentBytes();
        for (int r = 0; r < kRooms; ++r) {
            const std::string guid = std::to_string(++player);
            const auto created =
                host->request(guid, "room.create", {{"config", {{"maxPlayers", 3}, {"totalRound", kRounds}}}});
            const int code = created.reply.body["room"]["code"].get<int>();
            host->request(guid, "room.takeOver", {{"code", code}, {"takenOver", true}});
            pushes += host->request(guid, "room.ready", {{"code", code}}).pushes.size();
        }
        clock.runAll();
        if (host->openRooms() != 0) state.SkipWithError("rooms still open after their rounds");
        after = residentBytes();
        if (coldAfter == 0) coldAfter = after;
    }
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRooms * kRounds, benchmark::Counter::kIsRate);
    state.counters["rss_cold_MB"] = coldBefore / (1 << 20);
    // The first run against the fresh process: rooms opened and closed once (goal: within 25%).
    state.counters["rss_cold_after_MB"] = coldAfter / (1 << 20);
    state.counters["rss_cold_growth_pct"] = coldBefore > 0 ? 100.0 * (coldAfter - coldBefore) / coldBefore : 0;
    state.counters["rss_before_MB"] = before / (1 << 20);
    state.counters["rss_after_MB"] = after / (1 << 20);
    state.counters["rss_growth_pct"] = before > 0 ? 100.0 * (after - before) / before : 0;
    state.counters["pushes_per_round"] = static_cast<double>(pushes) / (state.iterations() * kRooms * kRounds);
}
BENCHMARK(BM_TwoHundredRoomsOfEightRounds)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
