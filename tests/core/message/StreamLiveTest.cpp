/*
 * Runs the client's gRPC stream against a peer server in the same process, with the test pumping
 * the headless director until an expected state is reached. startPeer loads the scenario and
 * registers recording handlers, connect opens the stream, and the login callback sends the auth
 * request. Its reply and the push that follows become two entries in handled, so a test first
 * waits for two and indexes later messages from there. startPeer has to come before connect, which
 * uses the center and the port that startPeer sets up.
 */
#include <functional>
#include <memory>

#include "StreamTestBase.h"
#include "connector.pb.h"
#include "core/message/GrpcClient.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcChannelService.h"
#include "core/message/grpc/GrpcServiceManager.h"
#include "peer/PeerServer.h"
#include "support/PeerCertificate.h"

namespace {

// One auth request yields two messages, the reply and then a room.init push. room.join echoes its
// body, so a test can tell by the code which request a reply belongs to.
const Json kScenario = Json::parse(R"({
  "rules": [
    {"path": "auth.authToken", "reply": {"body": {"statusCode": 0, "guid": "7"}},
     "pushes": [{"path": "room.init", "body": {"room": {"code": 123456}}}]},
    {"path": "room.join", "reply": {"echo": true}}
  ]
})");

// The client on the real gRPC service against the peer on a loopback port.
class StreamLiveTest : public StreamTestBase {
protected:
    // The options come from the test, which is why the peer is built here and not in the
    // constructor. The void return is needed by the ASSERT macros, which leave the function with a
    // plain return.
    void startPeer(peer::PeerOptions options = {}) {
        peer = std::make_unique<peer::PeerServer>(options);
        ASSERT_TRUE(peer->addScenario(kScenario));
        ASSERT_TRUE(peer->start());
        center = &MessageCenter::getInstance();
        // Registered before any connection exists, so that the first reply already finds its
        // handler.
        center->registerHandler("common", &GrpcDefines::auth_authToken, record("common"));
        center->registerHandler("phz", &GrpcDefines::room_init, record("phz"));
        center->registerHandler("phz", &GrpcDefines::room_join, record("phz"));
    }
    // The service manager is shared by the whole process, so the certificate set by the TLS test
    // has to be cleared or it would carry over into the next connection.
    ~StreamLiveTest() override {
        if (peer) peer->stop();
        GrpcServiceManager::getInstance().setSSLPem({});
    }

    void connect() {
        // Names and values pair up by position, for example channelid with 7. They are set before
        // the client is created so that the call opens with them.
        ASSERT_TRUE(center->setMetaDatas({"env", "authcode", "gameid", "platformid", "channelid"},
                                         {"dev", "code-1", "1001", "3", "7"}));
        center->createNetClient(
            "127.0.0.1", peer->port(),
            [this](bool) {
                // Runs for each login, reconnects included. Sending the auth request here makes a
                // reconnect log in again, which adds two more entries to handled.
                ++logins;
                center->sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});
            },
            MessageCenter::NET_TYPE_GRPC);
    }
    // The handler captures a copy of the group, because it is called long after the parameter's
    // reference has ended.
    MessageCenter::Handler record(const std::string& group) {
        return [this, group](int, const Json& reply, const Json&, const std::string& id) {
            handled.push_back({group, reply, id});
        };
    }
    // Tests for at least n, so a wait still ends when several messages arrive within one pumped
    // frame.
    bool handledCount(size_t n) const { return handled.size() >= n; }

    struct Handled {
        std::string group;
        Json reply;
        // The id of the answered request as text, or empty for a push.
        std::string requestId;
    };
    std::unique_ptr<peer::PeerServer> peer;
    MessageCenter* center = nullptr;
    std::vector<Handled> handled;
    int logins = 0;
};

TEST_F(StreamLiveTest, ConnectsWithMetadataAndRoutesRepliesAndPushes) {
    startPeer();
    connect();
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(2); }));
    EXPECT_EQ(handled[0].group, "common");
    EXPECT_EQ(handled[0].reply, Json({{"statusCode", 0}, {"guid", "7"}}));
    // Request ids count from 0 on this stream; the push below answers no request, so its id is
    // empty.
    EXPECT_EQ(handled[0].requestId, "0");
    EXPECT_EQ(handled[1].group, "phz");
    EXPECT_EQ(handled[1].reply["room"]["code"], 123456);
    EXPECT_EQ(handled[1].requestId, "");

    const auto got = peer->received();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].path, "auth.authToken");
    EXPECT_EQ(got[0].metadata.at("env"), "dev");
    EXPECT_EQ(got[0].metadata.at("authcode"), "code-1");
    EXPECT_EQ(got[0].metadata.at("channelid"), "7");

    const std::optional<int64_t> id = center->sendMsg(&GrpcDefines::room_join, {{"code", "654321"}});
    ASSERT_TRUE(id);
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(3); }));
    EXPECT_EQ(handled[2].reply["code"], "654321");
    // sendMsg returns the id as a number while the handler gets it as text, hence the conversion.
    EXPECT_EQ(handled[2].requestId, std::to_string(*id));
}

// Frames queued behind one another go out together; the last of a burst must still reach
// the peer, and every reply comes back in order.
TEST_F(StreamLiveTest, ABurstOfRequestsIsAnsweredInOrder) {
    startPeer();
    connect();
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(2); }));
    constexpr int kBurst = 200;
    // Nothing is pumped between the sends, so the frames pile up in the client's queue.
    for (int i = 0; i < kBurst; ++i) ASSERT_TRUE(center->sendMsg(&GrpcDefines::room_join, {{"code", i}}));
    // The login's 2 entries come first, so the burst fills indexes 2 to 201 and handled[201] has
    // to carry code 199.
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(2 + kBurst); }));
    for (int i = 0; i < kBurst; ++i) EXPECT_EQ(handled[2 + i].reply["code"], i);
    // A single frame after the burst is not held back by it.
    ASSERT_TRUE(center->sendMsg(&GrpcDefines::room_join, {{"code", -1}}));
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(3 + kBurst); }));
    // -1 lies outside the burst's codes 0 to 199, so this echo cannot be mistaken for a late one.
    EXPECT_EQ(handled.back().reply["code"], -1);
}

TEST_F(StreamLiveTest, PeerClosingTheStreamLeadsToAReconnect) {
    startPeer();
    connect();
    // Waiting for both messages of the first login settles the counts before the stream is closed;
    // otherwise the 4 expected below could be missed.
    ASSERT_TRUE(headless.pumpUntil([&] { return logins == 1 && handledCount(2); }));
    peer->closeStreams(grpc::StatusCode::OK);
    ASSERT_TRUE(headless.pumpUntil([&] { return logins == 2; }));
    // The recorded event includes its payload, so this counts closes of the default gRPC client
    // alone.
    EXPECT_EQ(count(std::string(CORE_GRPC_CLOSE) + ":" + MessageCenter::DEFAULT_GRPC), 1);
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(4); })) << "the new login is answered";

    peer->closeStreams(grpc::StatusCode::UNAVAILABLE, "restarting");
    ASSERT_TRUE(headless.pumpUntil([&] { return logins == 3; })) << "an error status reopens the call";
    // Three logins at two messages each.
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(6); }));
}

TEST_F(StreamLiveTest, SilentPeerLeadsToTheHeartbeatClose) {
    startPeer();
    connect();
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(2); }));
    peer->setSilent(true);
    // The bare name matches the event whatever its payload. The peer has not closed anything, so
    // the close must come from the client's own timer.
    ASSERT_TRUE(headless.pumpUntil([&] { return count(CORE_GRPC_CLOSE) == 1; }));
    peer->setSilent(false);
    ASSERT_TRUE(headless.pumpUntil([&] { return logins == 2; }));
}

TEST_F(StreamLiveTest, BadInputFromThePeerIsDroppedAndTheStreamGoesOn) {
    startPeer();
    connect();
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(2); }));
    // Three inputs that must not reach a handler: garbage, a push whose body is not JSON, and a
    // response to id 999 although only one request was sent.
    peer->sendGarbage();
    peer->push("room.init", "{not json");
    ConnectResponse unknown;
    unknown.set_requestid("999");
    unknown.set_json("{}");
    peer->sendResponse(unknown);
    // One MiB of text in a single push, sent last. Its arrival at index 2 shows that none of the
    // inputs before it was handled.
    peer->push("room.init", Json({{"blob", std::string(1 << 20, 'x')}}).dump());
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(3); }));
    EXPECT_EQ(handled[2].reply["blob"].get<std::string>().size(), 1u << 20);
    // Checks the sending direction too, since the pushes exercise only the receiving one.
    center->sendMsg(&GrpcDefines::room_join, {{"code", "1"}});
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(4); }));
    EXPECT_EQ(logins, 1) << "no reconnect was needed";
}

TEST_F(StreamLiveTest, NoServerGivesNetErrorAfterFiveTransientFailures) {
    startPeer();
    // Read while the peer is still running, to have a port that was just free and has no listener
    // after the stop.
    const int port = peer->port();
    peer->stop();  // nothing listens there any more
    center->createNetClient(
        "127.0.0.1", port, [this](bool) { ++logins; }, MessageCenter::NET_TYPE_GRPC);
    ASSERT_TRUE(headless.pumpUntil([&] { return count(CORE_NET_ERROR) == 1; }));
    // Each failed try raises one close, and the fifth is followed by the single net error.
    EXPECT_EQ(count(CORE_GRPC_CLOSE), 5);
    EXPECT_EQ(logins, 0);
}

// With no server in the process, every service that goes takes gRPC's last hold on its
// callback machinery with it; calls still winding down must not be the ones to let go.
TEST_F(StreamLiveTest, ServicesWithCallsInFlightComeAndGoWithNoServerAnywhere) {
    startPeer();
    // The peer is started merely to obtain a valid target, then stopped so that no server is left
    // in the process.
    const std::string target = peer->target();
    peer->stop();
    eng::Director& director = headless.director();
    for (int round = 0; round < 50; ++round) {
        auto service = std::make_unique<GrpcChannelService>(target, "", director.getPoster());
        ASSERT_TRUE(service->openCall("/ClientConnectorService/connect", "hello", GrpcService::CALL_BIDI_STREAM,
                                      [](int, const std::string&, const std::string&) {}, {}, {}));
        // Odd rounds remove the call before the service goes; even rounds leave the open call for
        // the service's destructor to end.
        if (round % 2) service->removeCall("/ClientConnectorService/connect");
        // One short frame gives posted work a chance to run while the call is still starting, so
        // the reset hits it at an early stage.
        headless.director().update(0.01f);
        service.reset();
    }
}

TEST_F(StreamLiveTest, TlsWithATrustedCertificate) {
    const PeerCertificate cert = PeerCertificate::make();
    peer::PeerOptions options;
    options.tlsCertPem = cert.certPem;
    options.tlsKeyPem = cert.keyPem;
    startPeer(options);
    // The peer's own certificate is also given to the client as its root. It must be set before
    // connect, when the channel is created.
    GrpcServiceManager::getInstance().setSSLPem(cert.certPem);
    connect();
    ASSERT_TRUE(headless.pumpUntil([&] { return handledCount(2); }));
    EXPECT_EQ(handled[0].group, "common");
}

}  // namespace
