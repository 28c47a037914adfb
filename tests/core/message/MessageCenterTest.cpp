/*
 * Runs the message center against a fake gRPC service and checks what reaches the registered
 * handlers, then tests the log masking and the call table without any connection. In the fixture,
 * a client made by connectGrpc() receives frames from push() or from the fake's reply(), and the
 * center passes each reply on to the handlers of its path, which write one line per call into a
 * shared list. A test has to connect before it pushes, because the fake service exists only once a
 * client has been created. Order, content and number of calls are all read from that list.
 */
#include <algorithm>
#include <memory>

#include "StreamTestBase.h"
#include "core/message/GrpcClient.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/message/MessageLogMask.h"
#include "support/FakeGrpcHub.h"

namespace {

// The base class brings up the headless director before the constructor body runs, which
// getInstance() needs: with no director alive it throws.
class MessageCenterTest : public StreamTestBase {
protected:
    MessageCenterTest() { center = &MessageCenter::getInstance(); }

    // Looks up the newest service on each call, so after a reconnect the same expression reaches
    // the replacement. There is no null check: a client must have been created first.
    FakeGrpcService& svc() { return *hub.latest(); }
    void connectGrpc() {
        // The callback adds the flag itself, so logins counts successful logins only. A failing
        // ASSERT_TRUE leaves this helper, not the test that called it.
        ASSERT_TRUE(center->createNetClient(
            "127.0.0.1", 6000, [this](bool ok) { logins += ok; }, MessageCenter::NET_TYPE_GRPC));
        svc().emitState(GrpcService::CONNECT);
    }
    // Delivers a frame that answers no request: no request id is set, so handlers get an empty id,
    // and the reply they see carries a statusCode of 0.
    void push(const std::string& path, const std::string& json) {
        ConnectResponse r;
        r.set_path(path);
        r.set_json(json);
        svc().emitFrame(r);
    }
    // Builds a handler that notes its call as label:type:reply:head:id. The label is captured by
    // value because the handler outlives the argument; a pushed {"a":1} gives
    // common:1:{"a":1,"statusCode":0}:{}: with nothing after the last colon.
    MessageCenter::Handler record(const std::string& label) {
        return [this, label](int type, const Json& reply, const Json& head, const std::string& id) {
            calls.push_back(label + ":" + std::to_string(type) + ":" + reply.dump() + ":" + head.dump() + ":" + id);
        };
    }

    FakeGrpcHub hub;
    MessageCenter* center = nullptr;
    std::vector<std::string> calls;
    int logins = 0;
};

TEST_F(MessageCenterTest, OneInstancePerDirector) {
    EXPECT_EQ(&MessageCenter::getInstance(), center);
    EXPECT_EQ(headless.director().findService<MessageCenter>(), center);
    // Capture starts before the constructor call, since the refusal is reported on stdout as well
    // as thrown.
    testing::internal::CaptureStdout();
    EXPECT_THROW(MessageCenter second(headless.director()), std::logic_error);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("single instance"), std::string::npos);
}

// Uses plain TEST rather than the fixture, whose director would already be alive and make the
// first expectation fail.
TEST(MessageCenterLifetimeTest, EachDirectorHasItsOwnAndNoneOutlivesIt) {
    EXPECT_THROW(MessageCenter::getInstance(), std::logic_error);
    auto first = std::make_unique<eng::test::HeadlessDirector>();
    MessageCenter::getInstance().registerHandler("common", "a.b",
                                                 [](int, const Json&, const Json&, const std::string&) {});
    EXPECT_EQ(MessageCenter::getInstance().getGroupOrder(), std::vector<std::string>{"common"});
    // The first director has to be gone before the second is built; the empty group list then
    // shows that registrations went with it.
    first.reset();
    eng::test::HeadlessDirector second;
    EXPECT_TRUE(MessageCenter::getInstance().getGroupOrder().empty());
}

TEST_F(MessageCenterTest, GroupsRunInFirstRegistrationOrderAndTheFirstHandlerStays) {
    connectGrpc();
    center->registerHandler("common", &GrpcDefines::room_init, record("common"));
    center->registerHandler("phz", "room.init", record("phz"));
    center->registerHandler("common", "room.init", record("second"));
    // Registers into the center while the center is delivering and then throws, so one push covers
    // both a handler list that grows during dispatch and a failure inside a handler.
    center->registerHandler("lobby", &GrpcDefines::room_sync,
                            [this](int, const Json&, const Json&, const std::string&) {
                                center->registerHandler("lobby", "room.init", record("late"));
                                throw std::runtime_error("handler failure");
                            });
    center->registerHandler("", "room.init", record("nogroup"));
    // The empty group name leaves no trace, and registering common twice does not move or repeat
    // it. Lobby is listed although its only handler so far is for another path.
    EXPECT_EQ(center->getGroupOrder(), (std::vector<std::string>{"common", "phz", "lobby"}));

    push("room.init", R"({"a":1})");
    // "second" is missing: a descriptor and its path string name the same slot, so common already
    // had a handler for room.init.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(common:1:{"a":1,"statusCode":0}:{}:)",
                                               R"(phz:1:{"a":1,"statusCode":0}:{}:)"}));
    calls.clear();
    push("room.sync", "{}");  // its handler throws and registers another one
    push("room.init", "{}");
    // The three calls are common, phz and late, all from the second push; the throwing handler
    // records nothing itself.
    EXPECT_EQ(calls.size(), 3u) << "a failing handler does not stop delivery";
    EXPECT_EQ(calls.back().rfind("late", 0), 0u) << "groups keep their first-registration order";
}

// A taking handler runs after every reading handler of its path, whatever its group's place,
// and is the only one of its path: the readers see the reply whole, the taker gets it to keep.
TEST_F(MessageCenterTest, ATakingHandlerRunsLastAndIsTheOnlyOneOfItsPath) {
    connectGrpc();
    Json kept;
    // Makes handlers that write into the local variable kept by reference, so they may run only
    // while this test body is active. The text is dumped before the move, which leaves the reply
    // without its content.
    auto taking = [this, &kept](const std::string& label) {
        return [this, label, &kept](int, Json&& reply, const Json&, const std::string&) {
            calls.push_back(label + ":" + reply.dump());
            kept = std::move(reply);
        };
    };
    // Registered before any reader, so its last place in the calls below cannot come from
    // registration order.
    EXPECT_TRUE(center->registerTakingHandler("match", &GrpcDefines::room_init, taking("match-take")));
    center->registerHandler("common", "room.init", record("common"));
    center->registerHandler("phz", "room.init", record("phz"));
    center->registerHandler("match", "room.init", record("match"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(center->registerTakingHandler("phz", "room.init", taking("phz-take")));
    // Refused even for the group that already holds the path: a second taker never replaces the
    // first.
    EXPECT_FALSE(center->registerTakingHandler("match", "room.init", taking("match-again")));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("room.init already has a taking handler (group match); phz refused"), std::string::npos);
    EXPECT_FALSE(center->registerTakingHandler("", "room.sync", taking("nogroup")));
    EXPECT_TRUE(center->registerTakingHandler("lobby", "room.sync", taking("sync-take")));
    // Match comes third, where its reading handler put it, not first, where its taking handler was
    // registered.
    EXPECT_EQ(center->getGroupOrder(), (std::vector<std::string>{"common", "phz", "match"}))
        << "a taking handler alone makes no group";

    push("room.init", R"({"a":[1,2]})");
    const std::string whole = R"({"a":[1,2],"statusCode":0})";
    EXPECT_EQ(calls, (std::vector<std::string>{"common:1:" + whole + ":{}:", "phz:1:" + whole + ":{}:",
                                               "match:1:" + whole + ":{}:", "match-take:" + whole}));
    EXPECT_EQ(kept.dump(), whole);
    calls.clear();
    push("room.sync", "{}");
    EXPECT_EQ(calls, std::vector<std::string>{R"(sync-take:{"statusCode":0})"}) << "a taker alone is a handler";
}

TEST_F(MessageCenterTest, RepliesAreRoutedByTheRequestPath) {
    connectGrpc();
    center->registerHandler("club", &GrpcDefines::room_join, record("club"));
    // The first request id is 0, and the reply below quotes it as the text "0". That id alone
    // leads back to room.join, as the reply call names no path.
    const std::optional<int64_t> id = center->sendMsg(&GrpcDefines::room_join, {{"code", "123456"}});
    ASSERT_EQ(id, 0);
    EXPECT_EQ(svc().sent.back().path(), "room.join");
    svc().reply("0", R"({"room":{}})");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], R"(club:1:{"room":{},"statusCode":0}:{}:0)");
    push("nobody.listens", "{}");  // logged and dropped
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MessageCenterTest, ClientsByName) {
    EXPECT_EQ(center->sendMsg(&GrpcDefines::room_join, {}), std::nullopt) << "no client yet";
    connectGrpc();
    EXPECT_EQ(logins, 1);
    // A second creation under the same name returns false and does not touch the running client or
    // its login callback.
    EXPECT_FALSE(center->createNetClient("127.0.0.1", 6000, nullptr, MessageCenter::NET_TYPE_GRPC));
    EXPECT_EQ(hub.created(), 1) << "the existing client is left alone";
    EXPECT_EQ(center->sendMsg(&GrpcDefines::room_join, {}, "OTHER"), std::nullopt);
    EXPECT_EQ(center->sendMsg("room.join", Json::object()), std::nullopt) << "named messages have no client";

    // With true the client is closed but kept, so the close event is raised and a second service
    // appears once time advances. The login callback survives too, taking logins from 1 to 2.
    center->stopNetClient(MessageCenter::DEFAULT_GRPC, true);
    advance(0.1);
    EXPECT_EQ(count(std::string(CORE_GRPC_CLOSE) + ":DEFAULT_GRPC"), 1);
    EXPECT_EQ(hub.created(), 2) << "kept: it reconnects";
    svc().emitState(GrpcService::CONNECT);
    EXPECT_EQ(logins, 2);

    center->stopAllNetClient();
    // The removal is checked only after time has moved on, as with the stop above.
    advance(0.1);
    EXPECT_EQ(center->getNetClient(MessageCenter::DEFAULT_GRPC), nullptr);
    EXPECT_EQ(center->sendMsg(&GrpcDefines::room_join, {}), std::nullopt);
    EXPECT_TRUE(hub.services().empty());
    EXPECT_EQ(count(CORE_GRPC_CLOSE), 1) << "an app close raises nothing";
}

TEST_F(MessageCenterTest, StoredMetadataGoesToStreamClients) {
    // One key with no value is refused: the two lists are paired by position.
    EXPECT_FALSE(center->setMetaDatas({"env"}, {}));
    // Has to come before connecting, because the metadata is read from the stream call that the
    // connection opens.
    ASSERT_TRUE(center->setMetaDatas({"env", "authcode", "gameid", "platformid", "channelid"},
                                     {"dev", "a1", "1001", "3", "7"}));
    connectGrpc();
    const auto& call = svc().calls.at(GrpcClient::STREAM.url);
    EXPECT_EQ(call.keys, (std::vector<std::string>{"env", "authcode", "gameid", "platformid", "channelid"}));
    EXPECT_EQ(call.values, (std::vector<std::string>{"dev", "a1", "1001", "3", "7"}));
}

TEST_F(MessageCenterTest, HeartAndFailedQueueGoThroughTheDefaultClient) {
    center->sendHeart();  // no client: nothing
    connectGrpc();
    center->sendHeart();
    ASSERT_EQ(svc().sent.size(), 1u);
    EXPECT_EQ(svc().sent[0].path(), "");
    svc().emitState(GrpcService::TRANSIENT_FAILURE);
    // Sent while the connection is down, so the message waits; after the reconnect,
    // sendFailedQueue() leaves it as the last one sent.
    center->sendMsg(&GrpcDefines::mail_getZpMails, {});
    svc().emitState(GrpcService::CONNECT);
    center->sendFailedQueue();
    EXPECT_EQ(svc().sent.back().path(), "mail.getZpMails");
}

TEST(MessageLogMask, CredentialsAreMasked) {
    const Json body = {{"token", "t0k"},      {"password", "pw"}, {"msgCode", "1234"},
                       {"accessToken", "at"}, {"code", "wx"},     {"user", {{"token", "inner"}, {"name", "n"}}}};
    // The same body is masked under two paths, which separates keys hidden everywhere from code,
    // hidden for the login but readable for room.join.
    const Json weChat = MessageLogMask::mask(body, "auth.authWeChat");
    const Json other = MessageLogMask::mask(body, "room.join");
    for (const char* key : {"token", "password", "msgCode", "accessToken"}) {
        EXPECT_EQ(weChat[key], MessageLogMask::MASK) << key;
        EXPECT_EQ(other[key], MessageLogMask::MASK) << key;
    }
    EXPECT_EQ(weChat["code"], MessageLogMask::MASK);
    EXPECT_EQ(other["code"], "wx") << "a room code is no secret";
    EXPECT_EQ(other["user"]["token"], MessageLogMask::MASK);
    EXPECT_EQ(other["user"]["name"], "n");
    EXPECT_EQ(MessageLogMask::block(body, "auth.authToken").find("t0k"), std::string::npos);
    EXPECT_EQ(MessageLogMask::line(body, "auth.authToken").find("t0k"), std::string::npos);
    // The inner braces around a single string make a list, hence "b":["x"] in the expected text.
    EXPECT_EQ(MessageLogMask::line(Json{{"a", 1}, {"b", {"x"}}}, "room.join"), R"({"a":1,"b":["x"]})")
        << "nothing to mask: the record's own text";

    // The SMS code of a phone top-up is a secret of that message alone.
    const Json topUp = {{"phone", "13800000000"}, {"messages", "4821"}, {"itemId", 7}};
    EXPECT_EQ(MessageLogMask::mask(topUp, "item.usePhoneRechargeItem")["messages"], MessageLogMask::MASK);
    EXPECT_EQ(MessageLogMask::line(topUp, "item.usePhoneRechargeItem").find("4821"), std::string::npos);
    EXPECT_EQ(MessageLogMask::mask(topUp, "room.join")["messages"], "4821");

    // A WeChat binding's code takes over an account; an identity-card number is private.
    const Json bind = MessageLogMask::mask({{"code", "wx"}, {"appId", "a"}}, "player.bindWechat");
    EXPECT_EQ(bind["code"], MessageLogMask::MASK);
    EXPECT_EQ(bind["appId"], "a");
    const Json card = MessageLogMask::mask({{"idCard", "430102199001011234"}, {"name", "张"}}, "player.bindIDCard");
    EXPECT_EQ(card["idCard"], MessageLogMask::MASK);
}

TEST(MessageLogMask, LocationsAreMasked) {
    const Json fix = {{"city", "长沙"}, {"longitude", 112.93871}, {"latitude", 28.22778}};
    const Json sent = {{"location", fix}};
    // The extra pair of braces around the player makes players a list of one object, so masking
    // has to go through lists as well as objects.
    const Json pushed = {{"room", {{"players", {{{"guid", "u1"}, {"location", fix}}}}}}};
    for (const Json& body : {sent, pushed}) {
        const std::string block = MessageLogMask::block(body, "player.setUserLocation");
        const std::string line = MessageLogMask::line(body, "room.location");
        // Looking for the digits covers both text forms, whatever stands in their place.
        for (const std::string& text : {block, line}) {
            EXPECT_EQ(text.find("112.93871"), std::string::npos) << text;
            EXPECT_EQ(text.find("28.22778"), std::string::npos) << text;
        }
    }
    EXPECT_EQ(MessageLogMask::mask(pushed, "room.location")["room"]["players"][0]["guid"], "u1");
}

// A record as deep as any that passes the reader, and a wide one: the logged text stays within
// its bound and never outgrows the record by more than the capped indentation.
TEST(MessageLogMask, LoggedTextIsBounded) {
    Json deep = Json::array({1, 2, 3});
    // Each round wraps the previous value in one more list, so 500 rounds end 501 levels deep.
    // Moving avoids copying the whole tree every time.
    for (int i = 0; i < 500; ++i) deep = Json::array({std::move(deep), i});
    Json wide = Json::array();
    for (int i = 0; i < 200000; ++i) wide.push_back({{"k", i}, {"token", "t0k"}});
    for (const Json* body : {&deep, &wide}) {
        const std::string block = MessageLogMask::block(*body, "room.sync");
        const std::string line = MessageLogMask::line(*body, "room.sync");
        // The extra 64 bytes leave room for the cut notice, which comes on top of the bounded
        // text.
        EXPECT_LE(block.size(), MessageLogMask::kMaxLoggedBytes + 64);
        EXPECT_LE(line.size(), MessageLogMask::kMaxLoggedBytes + 64);
        EXPECT_EQ(block.find("t0k"), std::string::npos);
    }
    EXPECT_NE(MessageLogMask::block(wide, "room.sync").find("(cut at 65536 bytes)"), std::string::npos);
    // The deep record's block: each line at most the capped indentation plus its own text.
    std::string block = MessageLogMask::block(deep, "room.sync");
    // Drops the cut notice so that its length is not measured as a line of the record. If there is
    // none, find gives npos and the whole text stays.
    block = block.substr(0, block.find("... (cut at"));
    size_t longest = 0;
    for (size_t at = 0, next; at < block.size(); at = next + 1) {
        // The last line may have no newline; min then ends it at the text's size. For "ab\nc" the
        // steps measure 2 and 1, and the loop stops at 5.
        next = std::min(block.find('\n', at), block.size());
        longest = std::max(longest, next - at);
    }
    // Four spaces per capped level, plus 8 for the line's own text: the longest number here has
    // three digits, and a comma may follow.
    EXPECT_LE(longest, static_cast<size_t>(4 * MessageLogMask::kMaxIndentLevels + 8));
}

TEST(GrpcDefines, TableShape) {
    // An exact count, so adding or removing a call means changing this number too.
    EXPECT_EQ(GrpcDefines::all().size(), 167u);
    EXPECT_EQ(GrpcDefines::room_sync.k8sPath, "room.sync");
    EXPECT_EQ(GrpcDefines::room_takenOver.k8sPath, "room.takenOver");
    EXPECT_EQ(GrpcDefines::auth_authToken.k8sPath, "auth.authToken");
    std::set<std::string> urls;
    for (const CallDescriptor* d : GrpcDefines::all()) {
        EXPECT_FALSE(d->url.empty());
        EXPECT_TRUE(urls.insert(d->url).second) << d->url;
        // Compares pointers: the lookup must return the table's own entry, which also fails if two
        // entries share a path.
        EXPECT_EQ(GrpcDefines::findByPath(d->k8sPath), d);
    }
    EXPECT_FALSE(urls.count(GrpcClient::STREAM.url));
}

}  // namespace
