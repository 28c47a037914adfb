/*
 * Runs a GrpcClient against a fake hub and moves time by hand with advance, so heartbeats,
 * timeouts and reconnects need neither a network nor real waiting. A test feeds states, codes and
 * frames in through svc(), then reads what the client sent, what reached the receive function and
 * which events were raised. After connect, the CONNECT state has to be emitted before requests go
 * out. Unanswered requests survive a lost connection, and the tests call _checkFailedMsg, at the
 * point where a login would have succeeded, to send them again.
 */
#include <cstdint>
#include <memory>
#include <optional>

#include "StreamTestBase.h"
#include "core/message/GrpcClient.h"
#include "core/message/GrpcDefines.h"
#include "core/util/TimeUtils.h"
#include "support/FakeGrpcHub.h"

namespace {

// The fake service files its calls by path, so this is the key for looking up the client's stream.
constexpr const char* kStream = "/ClientConnectorService/connect";

class GrpcClientTest : public StreamTestBase {
protected:
    GrpcClientTest() {
        client = std::make_unique<GrpcClient>("c");
        client->setRecvFunc([this](const DeliveredMessage& m, const std::string&) { delivered.push_back(m); });
        client->setConnectFunc([this](const std::string&) { ++connects; });
    }
    // Members are destroyed in reverse order, so delivered would go before client. Resetting the
    // client here ends it while the hub and everything its callbacks write to still exist.
    ~GrpcClientTest() override { client.reset(); }

    // Looked up anew on each call, because a reconnect on a new channel makes another service. Do
    // not keep the reference across one, and do not call this after the final close, when no
    // service is left.
    FakeGrpcService& svc() { return *hub.latest(); }
    void connectNow() {
        client->connect("127.0.0.1", 5000);
        svc().emitState(GrpcService::CONNECT);
    }
    // The server closes the stream; on the next tick the client reconnects on a new channel.
    void dropAndReconnect() {
        // The tick has to come between the two signals. Until it has run, svc() is still the
        // closed service, and the CONNECT would go to the wrong one.
        svc().emitCode(GrpcService::CODE_STREAM_CLOSED);
        advance(0.1);
        svc().emitState(GrpcService::CONNECT);
    }
    // Reads only the latest service, so after a reconnect on a new channel the list starts empty
    // and shows just what was sent since.
    std::vector<std::string> sentIds() {
        std::vector<std::string> ids;
        for (const ConnectRequest& r : svc().sent) ids.push_back(r.requestid());
        return ids;
    }
    // Sets no request id, which is what makes the frame a push and not the answer to a request.
    void push(const std::string& path, const std::string& json, int status = 0) {
        ConnectResponse r;
        r.set_path(path);
        r.set_statuscode(status);
        r.set_json(json);
        svc().emitFrame(r);
    }

    FakeGrpcHub hub;
    std::unique_ptr<GrpcClient> client;
    std::vector<DeliveredMessage> delivered;
    int connects = 0;
};

TEST_F(GrpcClientTest, IdsStartAtZeroAndHeartbeatsShareTheCounter) {
    // sendMsg returns an optional id. False means no id was given, which is different from id 0,
    // the one the first request gets after connecting.
    EXPECT_FALSE(client->sendMsg(&GrpcDefines::room_join, {{"code", 1}}));
    EXPECT_TRUE(client->getPending().empty()) << "nothing is kept before connect";

    connectNow();
    EXPECT_EQ(client->sendMsg(&GrpcDefines::room_join, {{"code", 123456}}), 0);
    client->_sendHeart();
    // The heartbeat in between took id 1, so this request gets 2.
    EXPECT_EQ(client->sendMsg(&GrpcDefines::room_sync, nullptr), 2);

    ASSERT_EQ(svc().sent.size(), 3u);
    EXPECT_EQ(svc().sent[0].path(), "room.join");
    EXPECT_EQ(svc().sent[0].requestid(), "0");
    EXPECT_EQ(Json::parse(svc().sent[0].json()), Json({{"code", 123456}}));
    EXPECT_EQ(svc().sent[1].path(), "");
    EXPECT_EQ(svc().sent[1].requestid(), "1");
    EXPECT_EQ(svc().sent[2].json(), "") << "no data travels as the empty text";
    EXPECT_EQ(client->getPending().count(1), 0u) << "heartbeats are never kept";
}

TEST_F(GrpcClientTest, ConnectOpensTheStreamWithTheMetadata) {
    // Two keys with one value do not pair up, so the call is refused. The next call gives both
    // lists in full.
    EXPECT_FALSE(client->setMetaDatas({"env", "gameid"}, {"dev"}));
    ASSERT_TRUE(client->setMetaDatas({"env", "authcode"}, {"dev", "xyz"}));
    client->connect("10.0.0.1", 7000);
    EXPECT_EQ(svc().server, "10.0.0.1:7000");
    ASSERT_EQ(svc().calls.count(kStream), 1u);
    EXPECT_EQ(svc().calls[kStream].type, 3);
    EXPECT_EQ(svc().calls[kStream].keys, (std::vector<std::string>{"env", "authcode"}));
    EXPECT_EQ(svc().calls[kStream].values, (std::vector<std::string>{"dev", "xyz"}));
    EXPECT_EQ(svc().processCount, 100);
    EXPECT_EQ(events, (std::vector<std::string>{std::string(CORE_SHOW_LOADING) + ":正在连接服务器..."}));

    svc().emitState(GrpcService::CONNECT);
    EXPECT_EQ(count(CORE_HIDE_LOADING), 1);
    EXPECT_EQ(count(CORE_GRPC_CONNECTED), 1);
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(client->isConnect());
}

TEST_F(GrpcClientTest, PendingRequestsAreResentInNumericOrderAfterARelogin) {
    connectNow();
    for (int i = 0; i <= 10; ++i) client->sendMsg(&GrpcDefines::room_getRecords, {{"n", i}});
    for (int i = 0; i <= 10; ++i) {
        // Leaves 0, 2 and 10 unanswered on purpose: sorted as text they would come out as 0, 10,
        // 2, so only a numeric order passes the check below.
        if (i != 0 && i != 2 && i != 10) svc().reply(std::to_string(i), "{}");
    }
    client->sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});  // id 11

    dropAndReconnect();
    EXPECT_EQ(count(std::string(CORE_GRPC_CLOSE) + ":c"), 1);
    EXPECT_EQ(connects, 2);
    EXPECT_TRUE(svc().sent.empty()) << "a connect alone resends nothing; the login does";

    client->_checkFailedMsg();
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"0", "2", "10"}))
        << "numeric order, and auth.authToken is never resent";
    EXPECT_EQ(Json::parse(svc().sent[2].json()), Json({{"n", 10}})) << "the stored data goes out again";
    EXPECT_EQ(client->getPending().at(2).retryTimes, 1);
    EXPECT_EQ(client->getPending().count(11), 1u) << "the login request stays until answered";
}

TEST_F(GrpcClientTest, RequestSentWhileDisconnectedGoesOutWithItsIdAfterTheResend) {
    connectNow();
    client->sendMsg(&GrpcDefines::room_join, {{"code", 1}});  // id 0, answered
    svc().reply("0", "{}");
    svc().emitCode(GrpcService::CODE_STREAM_CLOSED);
    advance(0.1);
    EXPECT_FALSE(client->isConnect());
    // No id is returned because nothing was sent, yet the request is kept under id 1 and goes out
    // with that id after the connect.
    EXPECT_EQ(client->sendMsg(&GrpcDefines::mall_getMallList, {{"x", 1}}), std::nullopt);
    svc().emitState(GrpcService::CONNECT);
    client->_checkFailedMsg();
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(svc().sent[0].path(), "mall.getMallList");
}

TEST_F(GrpcClientTest, TransientFailureKeepsRequestsPendingInsteadOfDroppingThem) {
    connectNow();
    svc().emitState(GrpcService::TRANSIENT_FAILURE);
    EXPECT_EQ(client->sendMsg(&GrpcDefines::room_join, {{"code", 9}}), std::nullopt);
    EXPECT_TRUE(svc().sent.empty());
    EXPECT_EQ(client->getPending().count(0), 1u);

    // Read after the failure, so the difference below counts only the stream opened again by the
    // connect.
    const int opened = svc().openCount;
    advance(5);
    svc().emitState(GrpcService::CONNECT);  // healed within 10 s: same channel
    EXPECT_EQ(hub.created(), 1);
    EXPECT_EQ(svc().openCount, opened + 1) << "the stream is registered anew";
    EXPECT_EQ(connects, 2);
    client->_checkFailedMsg();
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"0"}));
    // With the 5 s before the connect this makes 11 s since the failure, so a 10 s timer still
    // running would have raised the close event by now.
    advance(6);
    EXPECT_EQ(count(CORE_GRPC_CLOSE), 0) << "the transient timer stopped";
}

TEST_F(GrpcClientTest, UnansweredRequestsAreBounded) {
    connectNow();
    // Five requests over the limit push out ids 0 to 4, so the map, which is ordered by id, then
    // begins at 5.
    const int total = static_cast<int>(GrpcClient::MAX_PENDING) + 5;
    for (int i = 0; i < total; ++i) client->sendMsg(&GrpcDefines::player_buttonStat, {{"i", i}});
    EXPECT_EQ(client->getPending().size(), GrpcClient::MAX_PENDING);
    EXPECT_EQ(client->getPending().begin()->first, 5) << "the oldest go first";
}

TEST_F(GrpcClientTest, AnsweredHeartbeatsKeepTheConnection) {
    connectNow();
    for (int beat = 0; beat < 4; ++beat) {
        advance(10);
        ASSERT_FALSE(svc().sent.empty());
        const ConnectRequest last = svc().sent.back();
        EXPECT_EQ(last.path(), "");
        // A heartbeat has an empty path, so its request id is what ties the answer to it.
        svc().reply(last.requestid(), "");
        EXPECT_EQ(client->getHeartOutTimes(), 0);
    }
    EXPECT_EQ(svc().sent.size(), 4u) << "one heartbeat per 10 s, no repeats";
    EXPECT_TRUE(delivered.empty()) << "heartbeat replies reach no receiver";
    EXPECT_TRUE(client->getPending().empty());
}

TEST_F(GrpcClientTest, SixthUnansweredReplyWindowForcesACloseAndReconnect) {
    connectNow();
    double closedAt = -1;
    // Half-second steps place the close to within one step, and the 120 s limit ends the loop if
    // it never comes. With one expiry per beat, they fall at 15, 25, 35, 45, 55 and 65 s.
    for (double t = 0; t < 120 && closedAt < 0; t += 0.5) {
        advance(0.5);
        if (count(std::string(CORE_GRPC_CLOSE) + ":c")) closedAt = t + 0.5;
    }
    // The first heartbeat goes at 10 s and six windows of 5 s must pass unanswered; each
    // 10-second beat restarts the window it falls into, so the sixth ends at 65 s.
    EXPECT_NEAR(closedAt, 65.0, 0.6) << "closed on the tick after the sixth expiry";
    EXPECT_EQ(hub.created(), 2) << "a new channel is made";
    EXPECT_EQ(count(std::string(CORE_SHOW_LOADING) + ":正在连接服务器..."), 2);
    // The connect on the new channel must clear the count of missed windows, or the next miss
    // would close it again.
    svc().emitState(GrpcService::CONNECT);
    EXPECT_EQ(client->getHeartOutTimes(), 0);
    EXPECT_EQ(connects, 2);
}

TEST_F(GrpcClientTest, FiveTransientFailuresInARowGiveNetError) {
    client->connect("127.0.0.1", 5000);
    for (int i = 0; i < 3; ++i) {
        svc().emitState(GrpcService::TRANSIENT_FAILURE);
        // Just over the 10 s a transient failure is given to heal, so each round counts as one
        // network error.
        advance(10.1);
    }
    EXPECT_EQ(client->getNetErrorTimes(), 3);
    svc().emitState(GrpcService::CONNECT);
    EXPECT_EQ(client->getNetErrorTimes(), 0) << "a connect in between resets the count";

    svc().emitCode(GrpcService::CODE_STREAM_CLOSED);
    advance(0.1);
    // The dropped stream has already led to a new channel on the tick above. Reading the count
    // here keeps that one out of the four expected below.
    const int before = hub.created();
    events.clear();
    for (int i = 0; i < 5; ++i) {
        svc().emitState(GrpcService::TRANSIENT_FAILURE);
        advance(10.1);
    }
    EXPECT_EQ(hub.created() - before, 4) << "four reconnects, then no further attempt";
    EXPECT_EQ(count(std::string(CORE_GRPC_CLOSE) + ":c"), 5);
    ASSERT_GE(events.size(), 2u);
    // The order matters: the loading display is taken down before the network error is announced,
    // and nothing follows that.
    EXPECT_EQ(events[events.size() - 2], CORE_HIDE_LOADING);
    EXPECT_EQ(events.back(), std::string(CORE_NET_ERROR) + ":c");
}

TEST_F(GrpcClientTest, AppCloseEndsForGood) {
    connectNow();
    client->close(false);
    // The same code leads to a reconnect in the other tests. After close(false) it ends the
    // client: no close event, no new channel and no service left.
    svc().emitCode(GrpcService::CODE_STREAM_CLOSED);
    advance(0.5);
    EXPECT_EQ(count(CORE_GRPC_CLOSE), 0);
    EXPECT_EQ(hub.created(), 1);
    EXPECT_TRUE(hub.services().empty()) << "the service is destroyed";
    EXPECT_FALSE(client->isConnect());
    client->_sendHeart();
    EXPECT_EQ(client->sendMsg(&GrpcDefines::room_join, nullptr), std::nullopt);
}

TEST_F(GrpcClientTest, StreamErrorReopensTheCallOnTheSameChannel) {
    connectNow();
    // A code other than CODE_STREAM_CLOSED keeps the channel. The stream is opened again on the
    // next tick, and the connect callback runs a second time although no new CONNECT state is
    // emitted.
    svc().emitCode(14, "unavailable");
    EXPECT_EQ(connects, 1);
    advance(0.1);
    EXPECT_EQ(hub.created(), 1);
    EXPECT_EQ(svc().openCount, 2);
    EXPECT_EQ(connects, 2) << "the connect callback logs in again";
    EXPECT_EQ(count(CORE_GRPC_CLOSE), 0);
}

// One reply and its expected outcome. json, envelope and error fill the frame, where a null error
// leaves that field unset. result is compared only when delivered is true.
struct StatusCase {
    const char* name;
    std::string json;
    int envelope;
    const char* error;
    bool delivered;
    Json result;
    bool toast;
};

class GrpcClientStatusTest : public GrpcClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(GrpcClientStatusTest, RepliesAreFilteredByStatus) {
    const StatusCase& c = GetParam();
    connectNow();
    client->sendMsg(&GrpcDefines::room_join, {{"code", 1}});
    ConnectResponse r;
    // Answers the one request sent after connecting, whose id is 0. That match gives the delivered
    // message the name room.join.
    r.set_requestid("0");
    r.set_statuscode(c.envelope);
    r.set_json(c.json);
    if (c.error) r.set_error(c.error);
    svc().emitFrame(r);
    ASSERT_EQ(delivered.size(), c.delivered ? 1u : 0u);
    if (c.delivered) {
        EXPECT_EQ(delivered[0].proto_name, "room.join");
        EXPECT_EQ(delivered[0].result, c.result);
        EXPECT_EQ(delivered[0].requestId, "0");
        // origin keeps the body as it arrived, even where result has had a statusCode added.
        EXPECT_EQ(delivered[0].origin, c.json);
    } else {
        EXPECT_EQ(count(CORE_HIDE_LOADING), 2) << "connect, then the dropped reply";
    }
    EXPECT_EQ(count(std::string(CORE_SHOW_TOAST) + ":" + Json({{"str", "bad room"}}).dump()), c.toast ? 1 : 0);
    // Checked for dropped replies as well: a filtered answer still settles its request, so it will
    // not be sent again.
    EXPECT_TRUE(client->getPending().empty());
}

// A statusCode in the body wins, and the envelope's is added only where the body has none: {"a":1}
// with envelope 5 gives a = 1 and statusCode = 5. Status 1013 in the body and 1300 in the envelope
// stop delivery, while 1000 is delivered and shows a toast only when there is an error text.
INSTANTIATE_TEST_SUITE_P(
    Statuses, GrpcClientStatusTest,
    ::testing::Values(StatusCase{"EmptyBody", "", 0, nullptr, true, {{"statusCode", 0}}, false},
                      StatusCase{
                          "EnvelopeStatus", R"({"a":1})", 5, nullptr, true, {{"a", 1}, {"statusCode", 5}}, false},
                      StatusCase{"BodyStatusWins", R"({"statusCode":7})", 5, nullptr, true, {{"statusCode", 7}}, false},
                      StatusCase{"Body1013", R"({"statusCode":1013})", 0, nullptr, false, {}, false},
                      StatusCase{"Envelope1300", "", 1300, nullptr, false, {}, false},
                      StatusCase{"ErrorToast", "", 1000, "bad room", true, {{"statusCode", 1000}}, true},
                      StatusCase{"NoErrorNoToast", "", 1000, nullptr, true, {{"statusCode", 1000}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrpcClientTest, PushesAndOddRepliesAreRouted) {
    connectNow();
    push("room.init", R"({"room":{"code":5}})");
    push("connector.updateClient", R"({"project":"p","content":"c"})");
    push("connector.kickClient", R"({"statusCode":1300})");
    svc().reply("77", "{}");
    ConnectResponse timeOnly;
    timeOnly.set_timestamp(1700000000000);
    svc().emitFrame(timeOnly);

    // Five frames give three deliveries: the kick is dropped for its status 1300, and the frame
    // with only a timestamp has nothing to route.
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0].proto_name, "room.init");
    EXPECT_EQ(delivered[0].requestId, "");
    EXPECT_EQ(delivered[1].proto_name, "connector.updateClient");
    EXPECT_EQ(delivered[2].proto_name, "77") << "an unknown id routes under its own text";
    EXPECT_EQ(count(std::string(CORE_GRPC_CLIENT_UPDATE) + ":" +
                    Json({{"content", "c"}, {"project", "p"}, {"statusCode", 0}}).dump()),
              1);
    EXPECT_EQ(count(CORE_GRPC_CLIENT_KICK), 0) << "status 1300 suppresses the kick";
}

TEST_F(GrpcClientTest, BadFramesAreDroppedAndTheStreamGoesOn) {
    connectNow();
    // Raw bytes go in at the frame level. push builds a proper frame each time, so it can test
    // only a bad JSON body.
    svc().emitBytes(std::string("\xff\xff\xff\xff\x0f", 5));
    push("room.init", "{not json");
    // This parses as JSON but is an array. A body has to be an object to be delivered.
    push("room.init", "[1,2]");
    push("room.init", std::string(1 << 20, 'x'));
    // As large as the push before it, but valid JSON, so its delivery shows that the other was
    // dropped for its content and not for its size.
    push("room.observe", Json({{"blob", std::string(1 << 20, 'x')}}).dump());
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].proto_name, "room.observe");
    EXPECT_EQ(delivered[0].result["blob"].get<std::string>().size(), 1u << 20);
    EXPECT_TRUE(client->isConnect());
}

// Pushes and replies from a wrong or hostile server: too deep, cut off, of the wrong kind or
// with a timestamp no clock holds. Each is dropped like a body that does not parse (or, for
// the timestamp, held in range) and the stream goes on with the next good message.
TEST_F(GrpcClientTest, HostilePushesAreDroppedAndTheStreamGoesOn) {
    connectNow();
    // A million nested brackets would exhaust the stack of a parser that calls itself for each
    // level.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    // Covers nesting both extreme and moderate (600 levels), texts that are cut off, and valid
    // JSON that is not an object, such as a plain string or null.
    const std::string cases[] = {
        "{\"room\":" + deep + "}", "{\"token\":" + std::string(600, '[') + std::string(600, ']') + "}",
        std::string(1000000, '{'), R"({"room":{"code":5},"players":[1,2)",
        R"("just a text")",        "null",
    };
    for (const std::string& json : cases) push("room.init", json);
    svc().reply("1", "{\"json\":" + deep + "}");
    ConnectResponse badTime;
    badTime.set_timestamp(INT64_MIN);
    badTime.set_path("room.sync");
    badTime.set_json("{}");
    svc().emitFrame(badTime);
    // The lowest 64-bit timestamp must not turn the server clock negative.
    EXPECT_GE(TimeUtils::getServerTime(), 0);
    push("room.observe", R"({"ok":1})");
    ASSERT_FALSE(delivered.empty());
    // Stops before the last entry, which is checked on its own below. Only room.init is ruled out,
    // since the room.sync frame had a good body and may be among the deliveries.
    for (std::size_t i = 0; i + 1 < delivered.size(); ++i)
        EXPECT_NE(delivered[i].proto_name, "room.init") << "a hostile push was delivered";
    EXPECT_EQ(delivered.back().proto_name, "room.observe");
    EXPECT_TRUE(client->isConnect());
}

}  // namespace
