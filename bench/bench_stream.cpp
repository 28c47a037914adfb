// The stream's cost on loopback: a request with a 1 KB JSON body from sendMsg to its
// handler, against the same round trip on plain generated grpc++ stubs to the same peer,
// and the sustained rate of messages; what the depth bound adds to reading a 1 MB reply,
// and what logging a 1 MB record costs. Run with the system's log lines sent elsewhere, for example
//   bench_stream --benchmark_out=stream.txt --benchmark_out_format=console > /dev/null
#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <grpcpp/client_context.h>
#include <grpcpp/create_channel.h>

#include "BenchStats.h"
#include "connector.grpc.pb.h"
#include "core/message/GrpcClient.h"
#include "core/message/MessageCenter.h"
#include "core/message/MessageLogMask.h"
#include "peer/PeerServer.h"
#include "record/BoundedJson.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using Clock = std::chrono::steady_clock;

const CallDescriptor kEcho{"bench.echo", "/bench/echo", "ConnectRequest", "ConnectResponse", 1};

Json bodyOf1KB() {
    Json body = {{"code", "123456"}, {"pad", ""}};
    body["pad"] = std::string(1024 - body.dump().size(), 'x');
    return body;
}

// The peer in a process of its own, as a server is: in-process it would share gRPC's
// threads with the client under test, and each side's work would slow the other's. Made
// before this process first uses gRPC, so the child starts clean; it ends when the pipe
// from this process closes (also when this process dies).
class PeerProcess {
public:
    PeerProcess() {
        int toChild[2];
        int toParent[2];
        if (pipe(toChild) != 0 || pipe(toParent) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(toChild[1]);
            close(toParent[0]);
            runChild(toChild[0], toParent[1]);
        }
        close(toChild[0]);
        close(toParent[1]);
        stop_ = toChild[1];
        if (read(toParent[0], &port_, sizeof port_) != sizeof port_) port_ = 0;
        close(toParent[0]);
    }
    ~PeerProcess() {
        if (stop_ >= 0) close(stop_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    int port() const { return port_; }
    std::string target() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    [[noreturn]] static void runChild(int stop, int report) {
        int port = 0;
        {
            peer::PeerServer peer;
            peer.addScenario(Json::parse(R"({"rules": [{"path": "bench.echo", "reply": {"echo": true}}]})"));
            if (peer.start()) port = peer.port();
            (void)!write(report, &port, sizeof port);
            close(report);
            char byte;
            while (port != 0 && read(stop, &byte, 1) > 0) {}
        }
        _exit(0);
    }

    pid_t pid_ = -1;
    int stop_ = -1;
    int port_ = 0;
};

// One peer, one director and one connected stream client for the whole program.
struct Rig {
    Rig() {
        if (peer.port() == 0) throw std::runtime_error("the peer did not start");
        center.registerHandler("bench", kEcho.k8sPath,
                               [this](int, const Json&, const Json&, const std::string&) { ++handled; });
        bool connected = false;
        center.createNetClient(
            "127.0.0.1", peer.port(), [&](bool) { connected = true; }, MessageCenter::NET_TYPE_GRPC);
        pumpUntil([&] { return connected; });
    }
    template <class F>
    void pumpUntil(F done) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!done() && Clock::now() < deadline) {
            headless.director().update(0.f);
            // Frames with nothing to do leave the processor to gRPC's threads, as the real
            // loop's frame pacing does; the measured path is the same queue and drain.
            std::this_thread::yield();
        }
    }

    PeerProcess peer;
    eng::test::HeadlessDirector headless;
    MessageCenter& center = MessageCenter::getInstance();  // the director's
    long handled = 0;
};

Rig& rig() {
    static Rig* r = new Rig();
    return *r;
}

void reportLatencies(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

// Microseconds from sendMsg to the handler.
double streamRoundTrip(Rig& r, const Json& body) {
    const long before = r.handled;
    const auto start = Clock::now();
    r.center.sendMsg(&kEcho, body);
    r.pumpUntil([&] { return r.handled > before; });
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_StreamRoundTrip(benchmark::State& state) {
    Rig& r = rig();
    const Json body = bodyOf1KB();
    std::vector<double> us;
    for (auto _ : state) us.push_back(streamRoundTrip(r, body));
    reportLatencies(state, us);
}
BENCHMARK(BM_StreamRoundTrip)->Iterations(5000);

// A stream on the plain generated stub to the rig's peer, with the same request body.
struct PlainStream {
    PlainStream()
        : channel(grpc::CreateChannel(rig().peer.target(), grpc::InsecureChannelCredentials())),
          stub(ClientConnectorService::NewStub(channel)),
          stream(stub->connect(&context)) {
        request.set_path(kEcho.k8sPath);
        request.set_json(bodyOf1KB().dump());
    }
    ~PlainStream() {
        stream->WritesDone();
        stream->Finish();
    }

    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<ClientConnectorService::Stub> stub;
    grpc::ClientContext context;
    std::unique_ptr<grpc::ClientReaderWriter<ConnectRequest, ConnectResponse>> stream;
    ConnectRequest request;
    ConnectResponse response;
};

// Microseconds from writing the request to reading its reply on the plain stub.
double plainRoundTrip(PlainStream& plain, long id) {
    plain.request.set_requestid(std::to_string(id));
    const auto start = Clock::now();
    plain.stream->Write(plain.request);
    plain.stream->Read(&plain.response);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_PlainGrpcRoundTrip(benchmark::State& state) {
    PlainStream plain;
    std::vector<double> us;
    long id = 0;
    for (auto _ : state) us.push_back(plainRoundTrip(plain, id++));
    reportLatencies(state, us);
}
BENCHMARK(BM_PlainGrpcRoundTrip)->Iterations(5000);

// The goal is a ratio: the stream's median round trip over the plain stub's, both measured
// in turns in one run so that the machine's load weighs on them alike (goal: 1.5 or less).
void BM_StreamOverPlainRatio(benchmark::State& state) {
    Rig& r = rig();
    PlainStream plain;
    const Json body = bodyOf1KB();
    std::vector<double> stream, direct;
    long id = 0;
    for (auto _ : state) {
        stream.push_back(streamRoundTrip(r, body));
        direct.push_back(plainRoundTrip(plain, id++));
    }
    const double streamMedian = bench::median(stream), plainMedian = bench::median(direct);
    state.counters["stream_median_us"] = streamMedian;
    state.counters["plain_median_us"] = plainMedian;
    state.counters["ratio"] = plainMedian > 0 ? streamMedian / plainMedian : 0;
}
BENCHMARK(BM_StreamOverPlainRatio)->Iterations(5000);

void BM_StreamSustained(benchmark::State& state) {
    Rig& r = rig();
    const Json body = bodyOf1KB();
    const int batch = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const long target = r.handled + batch;
        for (int i = 0; i < batch; ++i) r.center.sendMsg(&kEcho, body);
        r.pumpUntil([&] { return r.handled >= target; });
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_StreamSustained)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rate on plain generated stubs and the same peer: what gRPC itself sustains here,
// one thread writing while another reads.
void BM_PlainGrpcSustained(benchmark::State& state) {
    PlainStream plain;
    ConnectRequest& request = plain.request;
    ConnectResponse& response = plain.response;
    auto& stream = plain.stream;
    const int batch = static_cast<int>(state.range(0));
    long id = 0;
    for (auto _ : state) {
        std::thread writer([&] {
            ConnectRequest next = request;
            for (int i = 0; i < batch; ++i) {
                next.set_requestid(std::to_string(id++));
                stream->Write(next);
            }
        });
        for (int i = 0; i < batch; ++i) stream->Read(&response);
        writer.join();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_PlainGrpcSustained)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A stream reply of about 1 MB as a room list comes: records with texts, integers, floats and
// nested lists. The floats send it to the library's reader, where the depth bound sits.
const std::string& streamReply1MB() {
    static const std::string text = [] {
        Json rooms = Json::array();
        for (int i = 0; i < 2600; ++i) {
            Json players = Json::array();
            for (int seat = 0; seat < 4; ++seat)
                players.push_back({{"guid", "u" + std::to_string(i * 4 + seat)},
                                   {"score", -12 + seat},
                                   {"location", {{"lat", 28.1 + seat}, {"lng", 112.9}}}});
            rooms.push_back({{"code", 123456 + i},
                             {"name", "room " + std::to_string(i)},
                             {"rate", 1.5},
                             {"players", std::move(players)},
                             {"rules", {{"ids", {1, 2, 3}}, {"hu", true}}}});
        }
        return Json{{"rooms", std::move(rooms)}}.dump();
    }();
    return text;
}

// What the depth bound adds to reading a 1 MB reply: the library's own reader against the same
// reader with the bound, timed in turns so that both see the same machine.
void BM_DepthCheckOverParse(benchmark::State& state) {
    const std::string& text = streamReply1MB();
    std::vector<double> plain;
    std::vector<double> bounded;
    for (auto _ : state) {
        for (int round = 0; round < 10; ++round) {
            auto a = bench::timeEach(1, [&] { benchmark::DoNotOptimize(Json::parse(text, nullptr, false)); });
            auto b = bench::timeEach(1, [&] { benchmark::DoNotOptimize(BoundedJson::parse(text)); });
            plain.push_back(a[0]);
            bounded.push_back(b[0]);
        }
    }
    const double p = bench::median(plain);
    const double b = bench::median(bounded);
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["parse_us"] = p;
    state.counters["bounded_us"] = b;
    state.counters["check_pct"] = 100.0 * (b - p) / p;
}
BENCHMARK(BM_DepthCheckOverParse)->Iterations(20)->Unit(benchmark::kMillisecond);

// Logging a 1 MB record as the stream does for every message: the masked block and line.
void BM_LogRecord1MB(benchmark::State& state) {
    const Json record = Json::parse(streamReply1MB());
    std::vector<double> us;
    for (auto _ : state) {
        auto t = bench::timeEach(1, [&] {
            benchmark::DoNotOptimize(MessageLogMask::block(record, "room.list"));
            benchmark::DoNotOptimize(MessageLogMask::line(record, "room.list"));
        });
        us.push_back(t[0]);
    }
    state.counters["median_us"] = bench::median(us);
    state.counters["p99_us"] = bench::percentile(us, 0.99);
}
BENCHMARK(BM_LogRecord1MB)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
