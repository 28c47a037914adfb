// The client's own stream against the peer's rooms: the player logs in, creates a room that
// robots fill, answers every offer the pushes bring until the round's result arrives, and sees
// a stale decision refused with a toast on the way.
#include <optional>
#include <string>

#include "StreamTestBase.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "peer/PeerServer.h"
#include "tools/peer/RoomAnswers.h"

namespace {

// The guid must equal the one passed to answerOf and expected in the settlement. With both robot
// delays at 0, the round does not wait on the robots.
const Json kPeer = Json::parse(R"({
  "rules": [{"path": "auth.authToken", "reply": {"body": {"statusCode": 0, "guid": 30001}}}],
  "rooms": {"seed": 9, "robotDelayMs": 0, "robotThinkMs": 0}
})");

class StreamRoundTest : public StreamTestBase {
protected:
    // Handlers are in place before the test opens the stream. EXPECT is used because the ASSERT
    // macros cannot return from a constructor.
    StreamRoundTest() {
        EXPECT_TRUE(peer.addScenario(kPeer));
        EXPECT_TRUE(peer.start());
        center = &MessageCenter::getInstance();
        center->registerHandler("phz", &GrpcDefines::room_create,
                                [this](int, const Json& reply, const Json&, const std::string&) {
                                    // The code from this reply is kept, since the ready message
                                    // and all decisions need it to name the room.
                                    code = reply["room"]["code"].get<int>();
                                    center->sendMsg(&GrpcDefines::room_ready, {{"code", code}, {"ready", true}});
                                });
        center->registerHandler(
            "phz", &GrpcDefines::room_observe, [this](int, const Json& push, const Json&, const std::string&) {
                ++observes;
                // Empty when the push holds nothing for this player to answer, in which case
                // nothing is sent.
                const std::optional<Json> answer = roomtest::answerOf(push["room"], 30001);
                if (!answer) return;
                center->sendMsg(&GrpcDefines::room_make, {{"code", code}, {"decision", *answer}});
                // The flag limits the repeated decision to the first offer, so later offers get
                // one answer.
                if (!staleSent) {
                    // Once taken, the same decision belongs to a turn that is over.
                    staleSent = true;
                    center->sendMsg(&GrpcDefines::room_make, {{"code", code}, {"decision", *answer}});
                }
            });
        center->registerHandler(
            "phz", &GrpcDefines::room_finish,
            [this](int, const Json& push, const Json&, const std::string&) { finish = push["room"]; });
    }
    ~StreamRoundTest() override { peer.stop(); }

    peer::PeerServer peer;
    MessageCenter* center = nullptr;
    int code = 0;
    int observes = 0;
    bool staleSent = false;
    // Starts as JSON null, which the test reads as a round that has not ended.
    Json finish;
};

TEST_F(StreamRoundTest, APlayerPlaysARoundToItsEndByAnsweringEveryOffer) {
    ASSERT_TRUE(center->setMetaDatas({"env"}, {"dev"}));
    center->createNetClient(
        "127.0.0.1", peer.port(),
        [this](bool) {
            center->sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});
            // Sent right behind the auth request without waiting for its reply, so the two have to
            // be handled in order.
            center->sendMsg(&GrpcDefines::room_create, {{"config", {{"maxPlayers", 2}, {"totalRound", 1}}}});
        },
        MessageCenter::NET_TYPE_GRPC);
    ASSERT_TRUE(headless.pumpUntil([&] { return !finish.is_null(); })) << observes << " observes seen";
    EXPECT_GT(observes, 1);
    EXPECT_GE(count(CORE_SHOW_TOAST), 1) << "the stale decision is refused with its reason";
    // settleInfo is JSON text inside a string, so it needs a parse of its own.
    const Json settle = Json::parse(finish["finishInfo"]["settleInfo"].get<std::string>());
    ASSERT_EQ(settle["agentInfo"].size(), 2u);
    // The settlement gives the guid as text, although the auth reply gave it as a number.
    EXPECT_EQ(settle["agentInfo"][0]["guid"], "30001");
    // What one player wins the other loses, for example 6 and -6, so the two changes add up to 0.
    EXPECT_EQ(settle["agentInfo"][0]["settleInfo"]["scoreChange"].get<int>() +
                  settle["agentInfo"][1]["settleInfo"]["scoreChange"].get<int>(),
              0);
}

}  // namespace
