// The HTTP module against the peer's HTTP side on loopback: download-queue throughput of 100
// small files with the four-slot limit, and the main thread's time per completed download;
// and the deflate of a 5 MB log file before its upload.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "core/net/NetHttp.h"
#include "engine/services/ZlibCodec.h"
#include "peer/PeerHttp.h"
#include "peer/PeerServer.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFiles = 100;

void BM_DownloadQueue100Files(benchmark::State& state) {
    peer::PeerServer server;
    peer::PeerHttp http(server);
    if (!http.start("127.0.0.1", 0)) {
        state.SkipWithError("peer http cannot listen");
        return;
    }
    peer::Json routes = peer::Json::array();
    for (int i = 0; i < kFiles; ++i) routes.push_back({{"path", "/f/" + std::to_string(i)}, {"bodySize", 2048}});
    http.addScenario({{"http", routes}});
    eng::test::HeadlessDirector headless;
    NetHttp& net = NetHttp::getInstance();
    const auto dir =
        std::filesystem::temp_directory_path() / ("phz-bench-http-" + std::to_string(std::random_device{}()));
    double mainSeconds = 0;
    std::int64_t completed = 0;
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < kFiles; ++i)
            net.download(http.baseUrl() + "/f/" + std::to_string(i), (dir / std::to_string(i)).string(),
                         [&done](const peer::Json& r) {
                             if (r.at("code") == 0) ++done;
                         });
        while (done < kFiles) {
            // Only frames that have completions to run are timed: they are the main thread's
            // share of a download (the completion, the file's result on the next tick, the
            // next job's start). Waiting for the network is not.
            if (headless.director().pendingPosts() == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(20));
                continue;
            }
            const auto start = Clock::now();
            headless.director().update(1.f / 60.f);
            headless.director().update(1.f / 60.f);
            mainSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
        completed += done;
    }
    state.SetItemsProcessed(completed);
    state.counters["files_per_s"] = benchmark::Counter(static_cast<double>(completed), benchmark::Counter::kIsRate);
    state.counters["main_us_per_download"] = completed ? mainSeconds * 1e6 / static_cast<double>(completed) : 0;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_DownloadQueue100Files)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

std::string logText(std::size_t size) {
    std::string out;
    std::mt19937 random(7);
    while (out.size() < size) {
        out += "[SCRIPT-print] [MESSAGECENTER] recv msg room.make <= {\"code\":\"" +
               std::to_string(random() % 1000000) + "\",\"seat\":" + std::to_string(random() % 3) + ",\"cards\":[" +
               std::to_string(random() % 21) + "]}\n";
    }
    out.resize(size);
    return out;
}

void BM_DeflateLog5MB(benchmark::State& state) {
    const std::string log = logText(5u * 1024 * 1024);
    std::size_t packed = 0;
    for (auto _ : state) {
        std::string out = eng::ZlibCodec::deflate(log);
        packed = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * log.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(log.size());
}
BENCHMARK(BM_DeflateLog5MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
