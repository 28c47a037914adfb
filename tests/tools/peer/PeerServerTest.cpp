/*
 * Runs a real peer server in-process and checks what a gRPC client, and in some tests an HTTP
 * client, gets back from it. A test builds the server from options, adds JSON scenarios, starts it
 * and connects a client that writes requests and reads frames in order. Replies, pushes and faults
 * share that one stream, so a test must read a pushed frame before it asks again. Other tests use
 * the scenario loader or the timer alone. Servers and timers are local to a test or its fixture,
 * so no connection or record carries over from one test to the next.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include <grpcpp/client_context.h>
#include <grpcpp/create_channel.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "connector.grpc.pb.h"
#include "peer/PeerHttp.h"
#include "peer/PeerInput.h"
#include "peer/PeerScenario.h"
#include "peer/PeerServer.h"
#include "peer/PeerSteppedClock.h"
#include "peer/PeerTimer.h"

namespace {

using Stream = grpc::ClientReaderWriter<ConnectRequest, ConnectResponse>;

// Order matters where two rules share a path: the narrower one comes first and the later one
// catches the rest. A token of "good" takes the first auth rule and moves the connection to state
// "in"; "bad" falls through to status 1000. Likewise room.join echoes only in state "in" and
// otherwise sends the broken raw text.
const peer::Json kScenario = peer::Json::parse(R"({
  "onConnect": [{"path": "connector.hello", "body": {"n": 1}}],
  "rules": [
    {"path": "auth.authToken", "match": {"token": "good"}, "setState": "in",
     "reply": {"body": {"statusCode": 0, "user": "u"}},
     "pushes": [{"path": "item.flushUserItems", "body": {"items": []}, "delayMs": 20}]},
    {"path": "auth.authToken", "reply": {"status": 1000, "error": "bad token", "noJson": true}},
    {"path": "room.join", "state": "in", "reply": {"echo": true}},
    {"path": "room.join", "reply": {"raw": "{not json"}}
  ]
})");

// One client stream to a peer.
struct TestClient {
    explicit TestClient(const std::string& target, const grpc::ChannelArguments& args = {})
        : channel(grpc::CreateCustomChannel(target, grpc::InsecureChannelCredentials(), args)),
          stub(ClientConnectorService::NewStub(channel)) {
        // Metadata goes out when the call starts, so it has to be added before connect().
        context.AddMetadata("env", "dev");
        stream = stub->connect(&context);
    }
    // Cancelling first ends the call without draining unread frames. The stream is then dropped
    // while the context it uses is still alive.
    ~TestClient() {
        context.TryCancel();
        stream.reset();
    }

    // Returns false once the stream is broken, which the send queue test uses to stop sending
    // early.
    bool send(const std::string& path, const std::string& json, const std::string& id) {
        ConnectRequest r;
        r.set_path(path);
        r.set_json(json);
        r.set_requestid(id);
        return stream->Write(r);
    }
    // Writes one request and takes the next frame as its answer without comparing ids, so a push
    // still waiting would be returned in its place. The checks are EXPECT because ASSERT cannot be
    // used in a function that returns a value; after a failed read the result is an empty message.
    ConnectResponse ask(const std::string& path, const std::string& json, const std::string& id) {
        EXPECT_TRUE(send(path, json, id));
        ConnectResponse out;
        EXPECT_TRUE(stream->Read(&out));
        return out;
    }

    // The order of these members counts: the stub is built from the channel, and on destruction
    // the stream goes before the context, the stub and the channel.
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<ClientConnectorService::Stub> stub;
    grpc::ClientContext context;
    std::unique_ptr<Stream> stream;
};

// Gives each test a started server and one connected client whose greeting has already been read,
// so the first frame a test reads is one it caused itself.
class PeerServerTest : public ::testing::Test {
protected:
    // The scenario has to be in place before the client connects, or there would be no onConnect
    // frame to read here. EXPECT is used since ASSERT does not work in a constructor.
    PeerServerTest() {
        EXPECT_TRUE(server.addScenario(kScenario));
        EXPECT_TRUE(server.start());
        client = std::make_unique<TestClient>(server.target());
        stream = client->stream.get();
        ConnectResponse hello;
        EXPECT_TRUE(stream->Read(&hello));
        EXPECT_EQ(hello.path(), "connector.hello");
    }
    ~PeerServerTest() override {
        // The client goes first, so its call is cancelled before the server is told to stop.
        client.reset();
        server.stop();
    }

    ConnectResponse ask(const std::string& path, const std::string& json, const std::string& id) {
        return client->ask(path, json, id);
    }

    peer::PeerServer server;
    std::unique_ptr<TestClient> client;
    // Borrowed from client, which owns it; it dangles as soon as client or client->stream is
    // reset.
    Stream* stream = nullptr;
};

TEST_F(PeerServerTest, AnswersFromTheScenarioWithPerConnectionState) {
    // An empty path is a heartbeat: the answer carries the same request id, a timestamp and a JSON
    // field that is present but empty.
    ConnectResponse heart = ask("", "", "0");
    EXPECT_EQ(heart.requestid(), "0");
    EXPECT_TRUE(heart.has_json());
    EXPECT_EQ(heart.json(), "");
    EXPECT_GT(heart.timestamp(), 0);

    EXPECT_EQ(ask("room.join", R"({"code":1})", "1").json(), "{not json") << "before login";
    ConnectResponse refused = ask("auth.authToken", R"({"token":"bad"})", "2");
    EXPECT_EQ(refused.statuscode(), 1000);
    EXPECT_EQ(refused.error(), "bad token");
    // The noJson rule leaves the field unset, which differs from the heartbeat's empty string.
    EXPECT_FALSE(refused.has_json());

    ConnectResponse login = ask("auth.authToken", R"({"token":"good"})", "3");
    EXPECT_EQ(login.path(), "auth.authToken");
    EXPECT_EQ(peer::Json::parse(login.json())["user"], "u");
    ConnectResponse pushed;
    // The login rule pushes this frame 20 ms after the reply. Read blocks until it comes; without
    // this read the next ask would return the push instead of the room.join answer.
    ASSERT_TRUE(stream->Read(&pushed));
    EXPECT_EQ(pushed.path(), "item.flushUserItems");
    EXPECT_EQ(pushed.requestid(), "");
    EXPECT_EQ(ask("room.join", R"({"code":2})", "4").json(), R"({"code":2})") << "after login: echo";

    const auto got = server.received();
    // The five are the heartbeat, the first join, the refused login, the good login and the second
    // join, so index 3 is the good login. The greeting and the push are not counted, as the peer
    // sent them.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[3].path, "auth.authToken");
    EXPECT_EQ(got[3].json, R"({"token":"good"})");
    EXPECT_EQ(got[3].metadata.at("env"), "dev");
}

TEST_F(PeerServerTest, InjectsFaults) {
    // The text is not valid JSON and must reach the client unchanged.
    server.push("room.init", "{bad", 0);
    ConnectResponse r;
    ASSERT_TRUE(stream->Read(&r));
    EXPECT_EQ(r.json(), "{bad");

    server.sendGarbage();
    EXPECT_FALSE(stream->Read(&r)) << "the generated reader refuses a frame that is not protobuf";
}

TEST_F(PeerServerTest, ClosesStreamsWithAStatus) {
    server.closeStreams(grpc::StatusCode::UNAVAILABLE, "going away");
    ConnectResponse r;
    EXPECT_FALSE(stream->Read(&r));
    // Finish is called only after Read has returned false, and it yields the status the server
    // closed with.
    const grpc::Status status = stream->Finish();
    EXPECT_EQ(status.error_code(), grpc::StatusCode::UNAVAILABLE);
    EXPECT_EQ(status.error_message(), "going away");
    // From here the fixture's raw stream pointer must not be used. The client's destructor resets
    // the same pointer again, which does nothing.
    client->stream.reset();
}

// A scenario that names the server time takes over the connection's clock: later frames carry
// none, so the client's own clock goes on from the one given.
TEST_F(PeerServerTest, AScenarioTimestampTakesOverTheConnectionsClock) {
    // The fixture's client is already connected, so this also shows that a rule added later
    // applies to an open stream.
    ASSERT_TRUE(server.addScenario(
        peer::Json::parse(R"({"rules": [{"path": "player.getNotice", "reply": {"timestamp": 1780286400000}}]})")));
    EXPECT_TRUE(ask("", "", "0").has_timestamp()) << "the peer's clock until then";
    ConnectResponse pinned = ask("player.getNotice", "{}", "1");
    EXPECT_EQ(pinned.timestamp(), 1780286400000);
    EXPECT_FALSE(ask("", "", "2").has_timestamp());
    EXPECT_FALSE(ask("room.join", "{}", "3").has_timestamp());
}

// A driver on virtual time gives the server its clock: the frames carry that time, and the
// rooms' timers (here the robots' arrival a minute after the room is made) run as soon as that
// clock is moved past them, whatever the machine's clock says.
TEST(PeerSteppedTime, AGivenClockStampsTheFramesAndRunsTheRoomTimers) {
    constexpr std::int64_t kStart = peer::PeerSteppedClock::kStartMs;
    // Declared before the server, which is given its address, so that it is destroyed after it.
    peer::PeerSteppedClock clock;
    peer::PeerOptions options;
    options.clock = &clock;
    options.rooms.robotDelayMs = 60000;
    peer::PeerServer server(options);
    ASSERT_TRUE(server.start());
    TestClient client(server.target());
    // Exact equality holds because this clock moves only when the test advances it.
    EXPECT_EQ(client.ask("", "", "0").timestamp(), kStart);

    // Makes the room on behalf of player 20001 without a client stream. With two seats, the
    // creator leaves exactly one for a robot.
    const peer::Json made =
        server.actAs("20001", "room.create", {{"config", {{"maxPlayers", 2}, {"totalRound", 1}}}}).body;
    const int code = made["room"]["code"];
    auto seated = [&] { return server.rooms()->seatedRoom("20001", code)["players"].size(); };
    // One millisecond short of the 60000 ms delay the robot must still be absent; at 60000 exactly
    // it must be seated. The count is read straight after the clock moves, with no wait.
    clock.advanceTo(kStart + 59999);
    EXPECT_EQ(seated(), 1u);
    clock.advanceTo(kStart + 60000);
    EXPECT_EQ(seated(), 2u);
    EXPECT_EQ(client.ask("", "", "1").timestamp(), kStart + 60000);
}

TEST(PeerScenario, RefusesMalformedScenarios) {
    // The same object takes each bad input in turn, so the match at the end would find any rule
    // for path "a" that a refused scenario had left behind.
    peer::PeerScenario s;
    std::string error;
    // The cases cover wrong container types, a rule without a path, numbers given as strings, and
    // negative or oversized values. For example, 4294967301 is 2^32 + 5 and would pass as 5 if it
    // were cut to 32 bits.
    for (const char* bad :
         {R"([])", R"({"rules": {}})", R"({"rules": [{"reply": {}}]})", R"({"rules": [{"path": "a", "match": 3}]})",
          R"({"onConnect": [1]})", R"({"rules": [{"path": "a", "reply": {"status": 4294967301}}]})",
          R"({"rules": [{"path": "a", "reply": {"status": "1"}}]})", R"({"onConnect": [{"delayMs": -1}]})",
          R"({"onConnect": [{"delayMs": 99999999999}]})", R"({"onConnect": [{"timestamp": -1}]})",
          R"({"onConnect": [{"timestamp": "1780286400"}]})"}) {
        EXPECT_FALSE(s.add(peer::Json::parse(bad), &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(s.loadFile("/nonexistent/scenario.json", &error));
    const peer::Json body = peer::Json::object();
    // The body is handed over through a callback that returns a reference, so it must be a named
    // object that outlives the call. A null result means that no rule matched.
    EXPECT_EQ(s.match(
                  "a", [&]() -> const peer::Json& { return body; }, ""),
              nullptr)
        << "nothing half-loaded";
}

// Waits for something the peer's threads do, for at most 10 s.
bool eventually(const std::function<bool()>& done) {
    // A steady clock keeps the limit right even if the machine's time is changed. The condition is
    // tested before the deadline, so one that already holds returns at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Builds depth arrays inside each other: nested(2) is "[[]]" and nested(0) is empty text. The
// depth must not be negative, since it is converted to an unsigned size.
std::string nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

const peer::Json kEcho = peer::Json::parse(R"({"rules": [{"path": "room.join", "reply": {"echo": true}}]})");

// The record holds the last frames within its bounds and counts the others; over HTTP it
// is read in pages.
TEST(PeerRecord, HoldsTheLastFramesAndCountsTheDropped) {
    peer::PeerOptions options;
    options.recordFrames = 3;
    peer::PeerServer server(options);
    ASSERT_TRUE(server.addScenario(kEcho));
    ASSERT_TRUE(server.start());
    TestClient client(server.target());
    // Each ask waits for its answer, so the peer has handled all ten requests, ids 0 to 9, before
    // the record is read.
    for (int i = 0; i < 10; ++i) client.ask("room.join", "{}", std::to_string(i));

    const auto held = server.received();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held.front().requestId, "7");
    EXPECT_EQ(held.back().requestId, "9");

    peer::PeerHttp http(server);
    // Port 0 lets the system pick a free port, which http.port() then reports.
    ASSERT_TRUE(http.start("127.0.0.1", 0));
    httplib::Client web("127.0.0.1", http.port());
    // A request that fails in transport is reported as status 0 with an empty body, so the checks
    // that follow fail rather than dereference a missing result.
    auto get = [&](const std::string& query) {
        auto res = web.Get("/peer/received" + query);
        EXPECT_TRUE(res);
        return res ? std::make_pair(res->status, res->body) : std::make_pair(0, std::string());
    };
    const auto [status, body] = get("?offset=0&limit=2");
    ASSERT_EQ(status, 200);
    const peer::Json page = peer::Json::parse(body);
    EXPECT_EQ(page["total"], 10);
    EXPECT_EQ(page["dropped"], 7);
    // Offsets number the frames since the start, not the places in the held list. With 0 to 6
    // dropped, offset 0 moves up to 7, a limit of 2 gives frames 7 and 8, and next is 9.
    EXPECT_EQ(page["offset"], 7) << "frames before the oldest held are gone";
    ASSERT_EQ(page["frames"].size(), 2u);
    EXPECT_EQ(page["frames"][0]["seq"], 7);
    EXPECT_EQ(page["frames"][0]["requestId"], "7");
    EXPECT_EQ(page["frames"][1]["metadata"]["env"], "dev");
    EXPECT_EQ(page["next"], 9);

    const peer::Json last = peer::Json::parse(get("?offset=9").second);
    ASSERT_EQ(last["frames"].size(), 1u);
    EXPECT_EQ(last["frames"][0]["requestId"], "9");
    EXPECT_EQ(last["next"], 10);
    // An offset equal to the total is the normal end of paging: an empty page, not an error.
    EXPECT_TRUE(peer::Json::parse(get("?offset=10").second)["frames"].empty());
    EXPECT_EQ(peer::Json::parse(get("").second)["frames"].size(), 3u) << "the first page by default";

    // A number must be whole and in range: letters, trailing characters, an empty value, a
    // negative offset and a limit of 5000 each give 400.
    for (const char* bad : {"?limit=abc", "?limit=5000", "?offset=-1", "?offset=", "?limit=1x"})
        EXPECT_EQ(get(bad).first, 400) << bad;
}

TEST(PeerRecord, HoldsNoMoreBytesThanItsBound) {
    peer::PeerOptions options;
    options.recordBytes = 16 * 1024;
    peer::PeerServer server(options);
    ASSERT_TRUE(server.addScenario(kEcho));
    ASSERT_TRUE(server.start());
    TestClient client(server.target());
    // The quotes make this a valid JSON string of 1026 bytes. At most 15 such bodies fit in 16384
    // bytes (15390), and the check below asks for only 8, leaving room for other costs charged to
    // a frame.
    const std::string body = "\"" + std::string(1024, 'x') + "\"";
    for (int i = 0; i < 100; ++i) client.ask("room.join", body, std::to_string(i));

    const auto held = server.received();
    size_t bytes = 0;
    for (const auto& r : held) bytes += r.json.size();
    EXPECT_LE(bytes, options.recordBytes);
    EXPECT_GE(held.size(), 8u) << "the bound is on bytes, not on a handful of frames";
    const auto page = server.receivedPage(0, 0);
    EXPECT_EQ(page.total, 100u);
    // Held and dropped frames together must account for all 100 requests.
    EXPECT_EQ(page.dropped, 100u - held.size());
    EXPECT_EQ(held.back().requestId, "99");
}

// A client that sends requests but reads none of the replies: the peer holds only a bounded
// queue for it, then ends the stream with RESOURCE_EXHAUSTED.
TEST(PeerSendQueue, EndsTheStreamOfAClientThatDoesNotRead) {
    constexpr size_t kReply = 64 * 1024;
    struct Case {
        const char* name;
        peer::PeerSession::Limits limits;
        size_t peakAtMost;
    };
    // Each case puts the other limit out of reach: 300 requests stay below 4096 frames, and their
    // 64 KiB replies total under 19 MiB, far below 2^30 bytes. The byte case allows a peak of one
    // reply over its bound; the frame case allows 64 bytes per frame beyond the reply text.
    const Case cases[] = {
        {"bytes", {256 * 1024, 4096}, 256 * 1024 + kReply},
        {"frames", {1u << 30, 8}, 8 * (kReply + 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer::PeerOptions options;
        options.sendQueue = c.limits;
        peer::PeerServer server(options);
        // The extra braces round the rule make "rules" a list with one object in it; an object in
        // that place is refused.
        const peer::Json scenario = {{"rules", {{{"path", "big"}, {"reply", {{"raw", std::string(kReply, 'r')}}}}}}};
        ASSERT_TRUE(server.addScenario(scenario));
        ASSERT_TRUE(server.start());
        // Without bandwidth probing the client's window stays small, so unread replies back
        // up into the peer instead of into the client's transport.
        grpc::ChannelArguments args;
        args.SetInt("grpc.http2.bdp_probe", 0);
        TestClient client(server.target(), args);
        constexpr int kRequests = 300;
        // Nothing is read while sending, so replies pile up in the peer. The loop may end before
        // 300 because Write fails once the peer has ended the stream.
        int sent = 0;
        while (sent < kRequests && client.send("big", "{}", std::to_string(sent))) ++sent;
        // The overflow happens on the peer's threads, so it has to be waited for rather than
        // checked at once.
        ASSERT_TRUE(eventually([&] { return server.overflowedStreams() == 1; }));
        EXPECT_LE(server.peakSendQueueBytes(), c.peakAtMost);

        // Replies that got out before the overflow are still readable and must be drained before
        // Finish can give the status.
        int replies = 0;
        ConnectResponse r;
        while (client.stream->Read(&r)) ++replies;
        EXPECT_LT(replies, sent) << "the replies beyond the bound were dropped, not held";
        const grpc::Status status = client.stream->Finish();
        EXPECT_EQ(status.error_code(), grpc::StatusCode::RESOURCE_EXHAUSTED) << status.error_message();
        client.stream.reset();
        // Tearing the stream down must not count the same overflow a second time.
        EXPECT_EQ(server.overflowedStreams(), 1);
    }
}

// Gives each test its own temporary directory and removes it afterwards. The process id and test
// name in the path keep parallel runs apart.
class PeerFiles : public ::testing::Test {
protected:
    PeerFiles() {
        dir =
            std::filesystem::temp_directory_path() / ("peer-files-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    ~PeerFiles() override { std::filesystem::remove_all(dir); }

    std::string write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is handed out.
        std::ofstream(path) << text;
        return path.string();
    }
    // The body is pasted in as text, not parsed, so it can be nested more deeply than the loader
    // accepts.
    static std::string scenarioWithBody(const std::string& body) {
        return R"({"rules": [{"path": "a", "reply": {"body": )" + body + "}}]}";
    }

    std::filesystem::path dir;
};

// Scenario files are read only when they are regular files, and only up to a sane nesting.
TEST_F(PeerFiles, ScenarioFilesMustBeRegularAndShallow) {
    // Opening a FIFO for reading normally blocks until a writer appears, and there is none here,
    // so a loader that simply opened it would hang the test.
    const std::string fifo = (dir / "scenario.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::pair<std::string, std::string>> refused = {
        {fifo, "not a regular file"},
        {dir.string(), "not a regular file"},
        {write("deep.json", scenarioWithBody(nested(100000))), "deeper than 512"},
        {write("deepest.json", scenarioWithBody(nested(1000000))), "deeper than 512"},
        {write("broken.json", "{\"rules\": ["), "not JSON"},
        {(dir / "missing.json").string(), "cannot open"},
    };
    for (const auto& [path, message] : refused) {
        peer::PeerScenario s;
        std::string error;
        EXPECT_FALSE(s.loadFile(path, &error)) << path;
        EXPECT_NE(error.find(message), std::string::npos) << path << ": " << error;
    }
    peer::PeerScenario s;
    std::string error;
    // The body already sits four levels down (outer object, rules list, rule, reply), so this file
    // reaches the limit exactly. With a limit of 512 that means 508 arrays.
    EXPECT_TRUE(s.loadFile(write("edge.json", scenarioWithBody(nested(peer::PeerInput::kMaxJsonDepth - 4))), &error))
        << error;
}

// Bodies from clients are parsed to match rules; a deep one must neither crash the peer nor
// match anything.
TEST(PeerInputFromClients, DeepBodiesAndBadFaultCommandsAreRefused) {
    peer::PeerServer server;
    ASSERT_TRUE(server.addScenario(peer::Json::parse(R"({"rules": [
        {"path": "room.join", "match": {"code": [[1]]}, "reply": {"body": "matched"}},
        {"path": "room.join", "reply": {"body": "other"}}]})")));
    ASSERT_TRUE(server.start());
    TestClient client(server.target());
    // Both bodies exceed the nesting limit, the second by enough to exhaust the stack of a
    // recursive parser. The request is still answered, by the rule that has no match condition.
    for (int depth : {1000, 200000}) {
        const std::string body = R"({"code": )" + nested(depth) + "}";
        EXPECT_EQ(client.ask("room.join", body, "1").json(), R"("other")") << depth;
    }
    // Shows that the first rule does match a shallow body, so the "other" replies above come from
    // the depth.
    EXPECT_EQ(client.ask("room.join", R"({"code": [[1]]})", "2").json(), R"("matched")");

    peer::PeerHttp http(server);
    ASSERT_TRUE(http.start("127.0.0.1", 0));
    httplib::Client web("127.0.0.1", http.port());
    // In order: nested too deeply, a delay that is not a number, a kind that is not a string, a
    // list instead of an object, and cut-off JSON. The explicit std::string is needed because the
    // elements of a braced list must share one type.
    for (const std::string& bad :
         {R"({"kind": "push", "json": )" + nested(200000) + "}", std::string(R"({"kind": "delay", "ms": "soon"})"),
          std::string(R"({"kind": 5})"), std::string("[]"), std::string("{")}) {
        auto res = web.Post("/peer/fault", bad, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << bad.substr(0, 40);
    }
    EXPECT_EQ(client.ask("", "", "3").requestid(), "3") << "the peer still answers";
}

// Binds instead of only opening a socket, since a machine can support IPv6 sockets and yet have no
// ::1 address.
bool hasIpv6Loopback() {
    const int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
    if (fd < 0) return false;
    // Zeroing leaves the port at 0, so the bind takes any free port and cannot clash with one in
    // use.
    sockaddr_in6 addr{};
    addr.sin6_family = AF_INET6;
    addr.sin6_addr = in6addr_loopback;
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// IPv6 loopback, written bare or in brackets, on the stream and on the HTTP side.
TEST(PeerAddress, ListensOnIpv6Loopback) {
    if (!hasIpv6Loopback()) GTEST_SKIP() << "no IPv6 loopback on this machine";
    for (const char* address : {"::1", "[::1]"}) {
        SCOPED_TRACE(address);
        peer::PeerOptions options;
        options.address = address;
        peer::PeerServer server(options);
        ASSERT_TRUE(server.start());
        // Both spellings must give the same bracketed target; without brackets the port could not
        // be told from the address.
        EXPECT_EQ(server.target(), "[::1]:" + std::to_string(server.port()));
        TestClient client(server.target());
        EXPECT_EQ(client.ask("", "", "6").requestid(), "6");

        peer::PeerHttp http(server);
        ASSERT_TRUE(http.start(address, 0));
        httplib::Client web("::1", http.port());
        auto res = web.Get("/peer/health");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->body, "ok");
    }
}

}  // namespace

namespace {

// Stopping while a task waits for its time must not leave the timer thread reading the dropped
// task (the sanitiser build catches it).
TEST(PeerTimer, StopsWhileATaskIsWaiting) {
    // Whether the timer thread is already waiting when stop comes depends on scheduling, so the
    // sequence is repeated with a fresh timer.
    for (int i = 0; i < 20; ++i) {
        peer::PeerTimer timer;
        bool ran = false;
        // An hour ensures the task is never due during the test. It refers to ran, which is
        // destroyed before the timer, so stop() has to come before the end of the loop body.
        timer.after(std::chrono::hours(1), [&] { ran = true; });
        // Gives the timer thread a chance to pick up the task and begin its wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        timer.stop();
        // Stopping must discard the waiting task, not run it early.
        EXPECT_FALSE(ran);
    }
}

}  // namespace
