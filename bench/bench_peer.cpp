// Robot-only rounds of the peer's round engine on one core: the deal, every turn's offers (the
// hu checks run the rules core's ready-hand search), the robots' answers and the settlement.
// Goal: more than 2,000 rounds per second. The room variant adds what the peer sends: every
// push built for a player in trustee, whose seat the robot plays. The many-rooms variant plays
// 200 rooms of 8 rounds at once in a peer process of its own and reports the resident memory
// once they closed; goal: within 25% of what it was before they opened.

#include "peer/PeerRobot.h"
#include "peer/PeerRoomConfig.h"
#include "peer/PeerRoomHost.h"
#include "peer/PeerRound.h"

#include "CacheSweep.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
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

// Resident memory of the process in bytes, from the kernel's page count, as the peer leaves it:
// the peer hands the pages rooms freed back itself, so none is given back for the measurement.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

constexpr int kRooms = 200;
constexpr int kRounds = 8;
// The argument that makes the program one cold peer process of the many-rooms row.
constexpr const char* kColdProcessFlag = "--two-hundred-rooms-in-this-process";

struct RoomsFigures {
    double before = 0, after = 0;  // resident bytes
    double seconds = 0;            // of play
    double pushes = 0;
};

// 200 rooms of three seats play 8 rounds each at once on a new host, their turns interleaved by
// the clock, one player in each under trustee (so every push is built), each seeded apart.
RoomsFigures playTwoHundredRooms(std::uint64_t seed, int& player) {
    RoomsFigures f;
    InstantClock clock;
    peer::PeerRoomOptions o;
    o.seed = seed;
    o.robotDelayMs = 0;
    o.robotThinkMs = 1;
    std::size_t pushes = 0;
    auto host =
        std::make_unique<peer::PeerRoomHost>(o, clock, [&](std::vector<peer::PeerPush> p) { pushes += p.size(); });
    f.before = residentBytes();
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRooms; ++r) {
        const std::string guid = std::to_string(++player);
        const auto created =
            host->request(guid, "room.create", {{"config", {{"maxPlayers", 3}, {"totalRound", kRounds}}}});
        const int code = created.reply.body["room"]["code"].get<int>();
        host->request(guid, "room.takeOver", {{"code", code}, {"takenOver", true}});
        pushes += host->request(guid, "room.ready", {{"code", code}}).pushes.size();
    }
    clock.runAll();
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (host->openRooms() != 0) throw std::runtime_error("rooms still open after their rounds");
    f.after = residentBytes();
    f.pushes = static_cast<double>(pushes);
    return f;
}

// The cold peer process: the rooms open in a process that never hosted any, and a second set
// after them on a new host shows whether rooms leave anything behind. Its figures go to stdout.
int coldProcess(std::uint64_t seed) {
    int player = 10000;
    try {
        const RoomsFigures cold = playTwoHundredRooms(seed, player);
        const RoomsFigures later = playTwoHundredRooms(seed + 1000, player);
        std::printf("%.0f %.0f %.0f %.0f %.6f %.0f\n", cold.before, cold.after, later.before, later.after,
                    cold.seconds + later.seconds, cold.pushes + later.pushes);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

// Runs coldProcess in a new process of this program; false when it failed.
bool runColdProcess(std::uint64_t seed, RoomsFigures& cold, RoomsFigures& later) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string seedText = std::to_string(seed);
    char program[] = "/proc/self/exe";
    std::vector<char*> argv = {program, const_cast<char*>(kColdProcessFlag), const_cast<char*>(seedText.c_str()),
                               nullptr};
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; spawned && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    if (!spawned || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    double seconds = 0, pushes = 0;
    if (std::sscanf(text.c_str(), "%lf %lf %lf %lf %lf %lf", &cold.before, &cold.after, &later.before, &later.after,
                    &seconds, &pushes) != 6)
        return false;
    cold.seconds = seconds;
    cold.pushes = pushes;
    return true;
}

double growthPct(const RoomsFigures& f) {
    return f.before > 0 ? 100.0 * (f.after - f.before) / f.before : 0;
}

// Every run is a peer process of its own (see coldProcess), so the growth the goal is about is
// always from a process that never hosted a room, whatever rows ran before in this program. A
// process that hosted rooms already has the rounds' code read in and the allocator's caches
// filled, and grows far less (the second set shows by how much). Reported: rounds per second
// over the play of both sets; the worst run's cold growth (goal: within 25%), and the worst
// growth of the second set.
void BM_TwoHundredRoomsOfEightRounds(benchmark::State& state) {
    std::uint64_t seed = 1;
    double seconds = 0, pushes = 0;
    RoomsFigures worstCold, worstLater;
    for (auto _ : state) {
        state.PauseTiming();
        bench::sweep().run();
        state.ResumeTiming();
        RoomsFigures cold, later;
        if (!runColdProcess(seed++, cold, later)) {
            state.SkipWithError("the cold peer process failed");
            return;
        }
        seconds += cold.seconds;
        pushes += cold.pushes;
        if (growthPct(cold) >= growthPct(worstCold)) worstCold = cold;
        if (growthPct(later) >= growthPct(worstLater)) worstLater = later;
    }
    const double rounds = static_cast<double>(state.iterations()) * 2 * kRooms * kRounds;
    state.counters["rounds_per_s"] = seconds > 0 ? rounds / seconds : 0;
    state.counters["rss_cold_MB"] = worstCold.before / (1 << 20);
    state.counters["rss_cold_after_MB"] = worstCold.after / (1 << 20);
    state.counters["rss_cold_growth_pct"] = growthPct(worstCold);
    state.counters["rss_before_MB"] = worstLater.before / (1 << 20);
    state.counters["rss_after_MB"] = worstLater.after / (1 << 20);
    state.counters["rss_growth_pct"] = growthPct(worstLater);
    state.counters["pushes_per_round"] = rounds > 0 ? pushes / rounds : 0;
}
BENCHMARK(BM_TwoHundredRoomsOfEightRounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kColdProcessFlag) == 0) return coldProcess(std::stoull(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
