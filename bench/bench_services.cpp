// Durable settings writes, and loopback HTTP GETs of a 1 KB body through the worker thread.
#include "engine/services/HttpClient.h"
#include "engine/services/KeyValueStore.h"

#include "BenchMainQueue.h"
#include "engine/services/HttpTestServer.h"
#include "engine/services/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Arg 0: the temporary directory's disk, where each write waits for its sync. Arg 1: a
// memory file system, where syncing costs nothing, leaving the store's own cost.
void BM_SettingsWriteDurable(benchmark::State& state) {
    std::error_code ec;
    // Passing an error_code picks the overload that reports a missing path as false instead of
    // throwing, so a machine without this mount skips the run.
    if (state.range(0) == 1 && !std::filesystem::is_directory("/dev/shm", ec)) {
        state.SkipWithError("no memory file system");
        return;
    }
    // Declared before the store, so the store is destroyed first, while its directory object still
    // exists.
    TempDir dir(state.range(0) == 1 ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path());
    eng::KeyValueStore store(dir / "settings.db");
    std::int64_t n = 0;
    for (auto _ : state) {
        // The names wrap after 64 writes: n = 64 goes to KEY_COUNTER_0 again with the value 64.
        // The set of keys stays bounded however long the run lasts, and each rewrite carries a new
        // value.
        if (!store.setIntegerForKey("KEY_COUNTER_" + std::to_string(n % 64), n)) {
            state.SkipWithError("write failed");
            break;
        }
        ++n;
    }
    state.SetItemsProcessed(n);
}
// Wall time is what counts here, since a thread waiting for the disk uses almost no CPU time.
BENCHMARK(BM_SettingsWriteDurable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

void BM_SettingsRead(benchmark::State& state) {
    TempDir dir;
    eng::KeyValueStore store(dir / "settings.db");
    store.setStringForKey("KEY_PLAY_MUSIC", "true");
    for (auto _ : state) benchmark::DoNotOptimize(store.getBoolForKey("KEY_PLAY_MUSIC"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsRead);

// The client is optional so that it can be built in the constructor body, after the route is
// registered and the server started. The destructor drops it first, while the queue it posts to
// and the server are both still alive.
struct Loopback {
    HttpTestServer server;
    BenchMainQueue queue;
    std::optional<eng::HttpClient> client;

    Loopback() {
        server.server().Get("/1k", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1024, 'k'), "application/octet-stream");
        });
        server.start();
        client.emplace(queue.poster());
    }
    ~Loopback() { client.reset(); }

    eng::HttpRequest request() const {
        eng::HttpRequest req;
        req.url = server.url("/1k");
        return req;
    }
};

// One request at a time: the latency a caller sees, from send to its callback.
void BM_HttpGet1KBSequential(benchmark::State& state) {
    Loopback lb;
    std::vector<double> micros;
    for (auto _ : state) {
        bool done = false;
        auto start = Clock::now();
        // A failed or wrongly sized response leaves done false, so the wait can then end only by
        // pumpUntil giving up.
        lb.client->send(lb.request(),
                        [&](const eng::HttpResponse& r) { done = r.succeeded() && r.body.size() == 1024; });
        if (!lb.queue.pumpUntil([&] { return done; })) {
            state.SkipWithError("request failed");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations());
    if (!micros.empty()) {
        // Only the middle element needs its sorted place. With an even count this is the upper of
        // the two middle ones: 4 samples give index 2, the third smallest.
        std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
    }
}
BENCHMARK(BM_HttpGet1KBSequential)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

// Many requests in flight on the one worker: throughput.
void BM_HttpGet1KBInFlight(benchmark::State& state) {
    Loopback lb;
    const int inFlight = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < inFlight; ++i)
            lb.client->send(lb.request(), [&](const eng::HttpResponse& r) { done += r.succeeded() ? 1 : 0; });
        // Failures are not counted, so one failure among 8 holds done at 7 and the batch ends as
        // an error.
        if (!lb.queue.pumpUntil([&] { return done == inFlight; })) {
            state.SkipWithError("requests failed");
            break;
        }
    }
    // An iteration is a whole batch: 1000 iterations at 8 in flight are 8000 items.
    state.SetItemsProcessed(state.iterations() * inFlight);
}
BENCHMARK(BM_HttpGet1KBInFlight)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
