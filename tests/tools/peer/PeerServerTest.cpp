#include <chrono>
#include <memory>
#include <thread>

#include <grpcpp/client_context.h>
#include <grpcpp/create_channel.h>
#include <gtest/gtest.h>

#include "connector.grpc.pb.h"
#include "peer/PeerScenario.h"
#include "peer/PeerServer.h"

namespace {

using Stream = grpc::ClientReaderWriter<ConnectRequest, ConnectResponse>;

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

class PeerServerTest : public ::testing::Test {
protected:
    PeerServerTest() {
        EXPECT_TRUE(server.addScenario(kScenario));
        EXPECT_TRUE(server.start());
        channel = grpc::CreateChannel(server.target(), grpc::InsecureChannelCredentials());
        stub = ClientConnectorService::NewStub(channel);
        context.AddMetadata("env", "dev");
        stream = stub->connect(&context);
        ConnectResponse hello;
        EXPECT_TRUE(stream->Read(&hello));
        EXPECT_EQ(hello.path(), "connector.hello");
    }
    ~PeerServerTest() override {
        context.TryCancel();
        stream.reset();
        server.stop();
    }

    ConnectResponse ask(const std::string& path, const std::string& json, const std::string& id) {
        ConnectRequest r;
        r.set_path(path);
        r.set_json(json);
        r.set_requestid(id);
        EXPECT_TRUE(stream->Write(r));
        ConnectResponse out;
        EXPECT_TRUE(stream->Read(&out));
        return out;
    }

    peer::PeerServer server;
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<ClientConnectorService::Stub> stub;
    grpc::ClientContext context;
    std::unique_ptr<Stream> stream;
};

TEST_F(PeerServerTest, AnswersFromTheScenarioWithPerConnectionState) {
    ConnectResponse heart = ask("", "", "0");
    EXPECT_EQ(heart.requestid(), "0");
    EXPECT_TRUE(heart.has_json());
    EXPECT_EQ(heart.json(), "");
    EXPECT_GT(heart.timestamp(), 0);

    EXPECT_EQ(ask("room.join", R"({"code":1})", "1").json(), "{not json") << "before login";
    ConnectResponse refused = ask("auth.authToken", R"({"token":"bad"})", "2");
    EXPECT_EQ(refused.statuscode(), 1000);
    EXPECT_EQ(refused.error(), "bad token");
    EXPECT_FALSE(refused.has_json());

    ConnectResponse login = ask("auth.authToken", R"({"token":"good"})", "3");
    EXPECT_EQ(login.path(), "auth.authToken");
    EXPECT_EQ(peer::Json::parse(login.json())["user"], "u");
    ConnectResponse pushed;
    ASSERT_TRUE(stream->Read(&pushed));
    EXPECT_EQ(pushed.path(), "item.flushUserItems");
    EXPECT_EQ(pushed.requestid(), "");
    EXPECT_EQ(ask("room.join", R"({"code":2})", "4").json(), R"({"code":2})") << "after login: echo";

    const auto got = server.received();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[3].path, "auth.authToken");
    EXPECT_EQ(got[3].json, R"({"token":"good"})");
    EXPECT_EQ(got[3].metadata.at("env"), "dev");
}

TEST_F(PeerServerTest, InjectsFaults) {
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
    const grpc::Status status = stream->Finish();
    EXPECT_EQ(status.error_code(), grpc::StatusCode::UNAVAILABLE);
    EXPECT_EQ(status.error_message(), "going away");
    stream.reset();
}

TEST(PeerScenario, RefusesMalformedScenarios) {
    peer::PeerScenario s;
    std::string error;
    for (const char* bad : {R"([])", R"({"rules": {}})", R"({"rules": [{"reply": {}}]})",
                            R"({"rules": [{"path": "a", "match": 3}]})", R"({"onConnect": [1]})"}) {
        EXPECT_FALSE(s.add(peer::Json::parse(bad), &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(s.loadFile("/nonexistent/scenario.json", &error));
    const peer::Json body = peer::Json::object();
    EXPECT_EQ(s.match(
                  "a", [&]() -> const peer::Json& { return body; }, ""),
              nullptr)
        << "nothing half-loaded";
}

}  // namespace
