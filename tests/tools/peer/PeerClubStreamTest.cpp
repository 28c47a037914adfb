// The peer's club side over the real stream: subscriptions refused without a login or a
// membership, pushes only to the streams subscribed to that club's subject, client data kept
// per user across connections, and the user of a goods request taken from the login.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <grpcpp/client_context.h>
#include <grpcpp/create_channel.h>
#include <gtest/gtest.h>

#include "connector.grpc.pb.h"
#include "peer/PeerServer.h"

namespace {

using peer::Json;

// Two tokens log in two users. Both belong to club 1001 but only u-a to 1002, which lets u-b stand
// for the logged-in player who is not a member.
const Json kScenario = Json::parse(R"({
  "rules": [
    {"path": "auth.authToken", "match": {"token": "a"}, "reply": {"body": {"statusCode": 0, "user": {"guid": "u-a"}}}},
    {"path": "auth.authToken", "match": {"token": "b"}, "reply": {"body": {"statusCode": 0, "user": {"guid": "u-b"}}}}
  ],
  "club": {"members": {"1001": ["u-a", "u-b"], "1002": ["u-a"]},
           "goods": {"7": {"mallId": 7, "gainItem": [], "costItem": []}}}
})");

// One message read from the stream. A default frame, with status 0 and a null body, is what call()
// returns when the stream ends before the reply, so status 0 alone does not show that a reply
// came.
struct Frame {
    std::string path;
    int status = 0;
    Json body;
};

// One client connection, logged in only once a test sends auth.authToken on it. The context is
// declared before the stream, so it is destroyed after it; gRPC needs the context to outlive the
// call.
struct Stream {
    explicit Stream(const std::string& target)
        : stub(ClientConnectorService::NewStub(grpc::CreateChannel(target, grpc::InsecureChannelCredentials()))) {
        // Set before the call is opened, and it covers the whole life of the stream. A reply that
        // never comes ends the blocking Read after 30 seconds instead of hanging the test.
        context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(30));
        stream = stub->connect(&context);
    }
    // Cancelling first ends the call without waiting for the server to finish it; the stream is
    // then released while its context still exists.
    ~Stream() {
        context.TryCancel();
        stream.reset();
    }
    // Sends and reads up to the reply; the pushes read on the way are kept in `pushes`.
    Frame call(const std::string& path, const Json& body) {
        ConnectRequest r;
        r.set_path(path);
        r.set_json(body.dump());
        // Ids count up from 1 on each stream, which is how call() tells its own reply from other
        // frames. Pushes are known by an empty id.
        r.set_requestid(std::to_string(++lastId));
        EXPECT_TRUE(stream->Write(r));
        ConnectResponse in;
        while (stream->Read(&in)) {
            // Parsing without exceptions turns malformed JSON into a discarded value, so the frame
            // is still matched by its id.
            Frame f{in.path(), in.statuscode(), Json::parse(in.json(), nullptr, false)};
            if (in.requestid() == r.requestid()) return f;
            // Frames with another request's id, or with neither id nor path, are dropped here and
            // reading goes on.
            if (in.requestid().empty() && !in.path().empty()) pushes.push_back(f);
        }
        return {};
    }
    // Passing false for `on` sends the same request to unsubscribe. The appId is the one that the
    // closeMQ call below names.
    Frame subscribe(const char* clubId, const char* subject, bool on = true) {
        return call("club.switchSubscribe",
                    {{"clubId", clubId}, {"subject", subject}, {"appId", 2}, {"switchState", on}});
    }

    std::unique_ptr<ClientConnectorService::Stub> stub;
    grpc::ClientContext context;
    std::unique_ptr<grpc::ClientReaderWriter<ConnectRequest, ConnectResponse>> stream;
    std::vector<Frame> pushes;
    int lastId = 0;
};

// Each test gets its own server, so subscriptions and client data do not carry over from one test
// to the next. The constructor uses EXPECT because the ASSERT macros return from the function,
// which a constructor does not allow.
class PeerClubStreamTest : public ::testing::Test {
protected:
    PeerClubStreamTest() {
        EXPECT_TRUE(server.addScenario(kScenario));
        EXPECT_TRUE(server.start());
    }
    // The code tells the pushes apart. The body names club 1001 even when a test sends it to 1002,
    // so who receives it is decided by the arguments of pushSubject and not by the body.
    Json deskPush(const char* code) const {
        return peer::PeerClubHost::subjectBody("deskInfo", "$push", 0, -1,
                                               {{"deskInfo", {{"clubId", 1001}, {"playWayId", "f"}, {"code", code}}}});
    }
    peer::PeerServer server;
};

TEST_F(PeerClubStreamTest, SubscriptionsNeedALoginAndAMembership) {
    Stream a(server.target());
    // Without a login the request itself fails with a status. After a login, the refusals below
    // come back with status 0 and a result of 1 in the body.
    EXPECT_EQ(a.subscribe("1001", "deskInfo").status, 1014) << "no login yet";
    a.call("auth.authToken", {{"token", "a"}});
    Stream b(server.target());
    b.call("auth.authToken", {{"token", "b"}});

    // The refused rows each have a different cause: u-b is not a member of 1002, "nothing" is not
    // a known subject, and club 9999 is not in the scenario.
    struct Case {
        Stream* who;
        const char* club;
        const char* subject;
        int result;
    } cases[] = {
        {&a, "1001", "deskInfo", 0}, {&a, "1002", "member", 0},  {&b, "1002", "deskInfo", 1},
        {&b, "1001", "playWay", 0},  {&a, "1001", "nothing", 1}, {&b, "9999", "deskInfo", 1},
    };
    for (const Case& c : cases) {
        const Frame f = c.who->subscribe(c.club, c.subject);
        EXPECT_EQ(f.status, 0) << c.club << " " << c.subject;
        // The default of -1 matches neither 0 nor 1, so a reply without a result fails in every
        // row.
        EXPECT_EQ(f.body.value("result", -1), c.result) << c.club << " " << c.subject;
    }
    EXPECT_FALSE(b.subscribe("1002", "deskInfo").body.value("msg", "").empty()) << "a refusal says why";
}

TEST_F(PeerClubStreamTest, PushesGoOnlyToTheStreamsSubscribedToThatClubsSubject) {
    Stream a(server.target());
    a.call("auth.authToken", {{"token", "a"}});
    Stream b(server.target());
    b.call("auth.authToken", {{"token", "b"}});
    // Both subscriptions must hold before anything is pushed; otherwise an empty list of pushes
    // would prove nothing.
    ASSERT_EQ(a.subscribe("1001", "deskInfo").body["result"], 0);
    ASSERT_EQ(b.subscribe("1001", "playWay").body["result"], 0);

    // Only d1 fits a subscription. User u-a belongs to 1002 as well but has not subscribed there,
    // so d2 must not arrive: membership alone brings no pushes.
    server.pushSubject("1001", "deskInfo", deskPush("d1"));
    server.pushSubject("1002", "deskInfo", deskPush("d2"));
    // A reply read after the pushes shows every push the stream was sent before it.
    a.call("room.getClientData", {{"keys", Json::array()}});
    // The same reading point for b; without this call its list would be empty simply because
    // nothing had been read.
    b.call("room.getClientData", {{"keys", Json::array()}});
    ASSERT_EQ(a.pushes.size(), 1u);
    EXPECT_EQ(a.pushes[0].path, "club.pushSubject");
    EXPECT_EQ(a.pushes[0].body["data"]["deskInfo"]["code"], "d1");
    EXPECT_TRUE(b.pushes.empty()) << "another subject of the club, and nothing of A's";

    // Subscribing again after the push does two jobs: reading its reply would bring in d3 if it
    // had been sent, and it leaves a live subscription for closeMQ to drop.
    a.subscribe("1001", "deskInfo", false);
    server.pushSubject("1001", "deskInfo", deskPush("d3"));
    EXPECT_EQ(a.subscribe("1001", "deskInfo").body["result"], 0);
    EXPECT_EQ(a.pushes.size(), 1u) << "unsubscribed";
    a.call("club.closeMQ", {{"appId", 2}});
    server.pushSubject("1001", "deskInfo", deskPush("d4"));
    a.call("room.getClientData", {{"keys", Json::array()}});
    EXPECT_EQ(a.pushes.size(), 1u) << "closeMQ drops every subscription";
}

TEST_F(PeerClubStreamTest, ClientDataIsPerUserAcrossConnections) {
    {
        // The inner block closes this connection before the next one opens, so the value read
        // later must have been kept by the server under the user.
        Stream a(server.target());
        a.call("auth.authToken", {{"token", "a"}});
        a.call("room.setClientData",
               {{"clientData", {{{"key", "k"}, {"value", "v1"}}, {{"key", "x"}, {"value", "gone"}}}}});
        a.call("room.deleteClientData", {{"keys", {"x"}}});
    }
    Stream again(server.target());
    again.call("auth.authToken", {{"token", "a"}});
    // Asks for a stored key, a deleted one and one never set. Only the stored key comes back; the
    // other two get no placeholder entry.
    const Frame mine = again.call("room.getClientData", {{"keys", {"k", "x", "none"}}});
    EXPECT_EQ(mine.body["clientData"], Json::parse(R"([{"key": "k", "value": "v1"}])"));
    Stream b(server.target());
    b.call("auth.authToken", {{"token", "b"}});
    // The key is the one u-a stored, so an empty list shows that the data is looked up by user as
    // well as by key.
    EXPECT_EQ(b.call("room.getClientData", {{"keys", {"k"}}}).body["clientData"], Json::array());
    Stream guest(server.target());
    EXPECT_EQ(guest.call("room.setClientData", {{"clientData", Json::array()}}).status, 1014);
}

TEST_F(PeerClubStreamTest, GoodsAreAskedOnlyForTheLoggedInUser) {
    Stream a(server.target());
    a.call("auth.authToken", {{"token", "a"}});
    const Frame own = a.call("mall.getGoodsInfoById", {{"mallId", 7}, {"guid", "u-a"}, {"gameId", 1}});
    EXPECT_EQ(own.body["goodsInfo"]["mallId"], 7);
    // The goods exist, as the request above shows; naming another user's guid is what gets this
    // one refused.
    EXPECT_EQ(a.call("mall.getGoodsInfoById", {{"mallId", 7}, {"guid", "u-b"}}).status, 1014);
}

}  // namespace

namespace {

// A creation counts as priced when its template has a payment for the same rounds, seats and
// payment type with costs in it. A body that names no known template, or whose config is not an
// object, counts as priced too.
TEST(PeerClubHostPricing, ACreationIsPricedByTheTemplateItNames) {
    const Json config = Json::parse(R"({"templates": [{"_id": "t", "payments": [
        {"totalRound": 8, "maxPlayers": 3, "type": 30, "costs": [{"itemId": 1, "amount": 2}]},
        {"totalRound": 16, "maxPlayers": 3, "type": 30, "costs": []}]}]})");
    // In order: 8 rounds for 3 players fits the first payment; 2 players fit none; 16 rounds fit
    // the second payment, whose costs are empty; then come an unknown template and a config that
    // is plain text.
    const std::pair<Json, bool> cases[] = {
        {{{"config", {{"templateId", "t"}, {"totalRound", 8}, {"maxPlayers", 3}, {"paymentType", 30}}}}, true},
        {{{"config", {{"templateId", "t"}, {"totalRound", 8}, {"maxPlayers", 2}, {"paymentType", 30}}}}, false},
        {{{"config", {{"templateId", "t"}, {"totalRound", 16}, {"maxPlayers", 3}, {"paymentType", 30}}}}, false},
        {{{"config", {{"templateId", "other"}, {"totalRound", 1}}}}, true},
        {{{"config", "x"}}, true},
    };
    for (const auto& [body, priced] : cases)
        EXPECT_EQ(peer::PeerClubHost::isPriced(body, config), priced) << body.dump();
}

}  // namespace
