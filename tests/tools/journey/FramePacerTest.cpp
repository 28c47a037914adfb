// What holds the driven client's clock before a frame: a stream request's reply, for as long as
// the server takes; a request the server leaves unanswered only for a bounded moment.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "journey/play/FramePacer.h"
#include "peer/PeerServer.h"
#include "support/engine/HeadlessDirector.h"

namespace {

using Clock = std::chrono::steady_clock;
using journey::FramePacer;

class FramePacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The peer answers the rooms-in-play question late and leaves the mall unanswered.
        ASSERT_TRUE(peer_.addScenario(peer::Json::parse(R"({"rules": [
            {"path": "auth.authToken", "reply": {"body": {"statusCode": 0}}},
            {"path": "room.getPlayingRooms", "reply": {"body": {"statusCode": 0}, "delayMs": 300}}]})")));
        // Started after the rules are in place and before the client is made, which needs the
        // port.
        ASSERT_TRUE(peer_.start());
        MessageCenter& center = MessageCenter::getInstance();
        ASSERT_TRUE(center.setMetaDatas({"env"}, {"dev"}));
        // Shared with the handler, since that is handed to the singleton message center and may
        // outlive this function's locals.
        auto connected = std::make_shared<bool>(false);
        center.registerHandler("test", &GrpcDefines::auth_authToken,
                               [connected](int, const Json&, const Json&, const std::string&) { *connected = true; });
        center.createNetClient(
            "127.0.0.1", peer_.port(),
            [](bool) {
                MessageCenter::getInstance().sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});
            },
            MessageCenter::NET_TYPE_GRPC);
        // The login is sent from the connection callback, so frames are pumped until its reply has
        // arrived. The tests then begin with no login outstanding that could hold their first
        // frame.
        ASSERT_TRUE(hd_.pumpUntil([connected] { return *connected; }));
    }
    void TearDown() override { peer_.stop(); }

    // Real milliseconds one beforeFrame held the frame.
    long heldMs(FramePacer& pacer) {
        // Measured on the steady clock, which changes to the system time do not disturb.
        const Clock::time_point start = Clock::now();
        pacer.beforeFrame(0);
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }

    eng::test::HeadlessDirector hd_;
    peer::PeerServer peer_;
};

TEST_F(FramePacerTest, AFrameWaitsForTheReplyOfARequestHoweverLateItComes) {
    FramePacer pacer(hd_.director());
    bool answered = false;
    MessageCenter::getInstance().registerHandler(
        "test", &GrpcDefines::room_getPlayingRooms,
        [&answered](int, const Json&, const Json&, const std::string&) { answered = true; });
    MessageCenter::getInstance().sendMsg(&GrpcDefines::room_getPlayingRooms);
    // The peer delays this reply by 300 ms; the bound of 250 leaves 50 ms for timing differences.
    EXPECT_GE(heldMs(pacer), 250);
    // The pacer only waits for the reply; its handler runs in this update, so answered may be
    // checked only afterwards.
    hd_.director().update(eng::Director::kFrameInterval);
    EXPECT_TRUE(answered) << "the reply runs in the frame the pacer let through";
    EXPECT_TRUE(pacer.unanswered().empty());
    EXPECT_LT(heldMs(pacer), 100) << "nothing is awaited any more";
}

TEST_F(FramePacerTest, ARequestLeftUnansweredHoldsTheClockOnlyOnce) {
    FramePacer pacer(hd_.director());
    // A server that leaves the request unanswered.
    peer_.setSilent(true);
    MessageCenter::getInstance().sendMsg(&GrpcDefines::mall_getMallList);
    const long first = heldMs(pacer);
    // The lower bound shows that the pacer did wait for the reply, with 50 ms of slack; the upper
    // one shows that it gave up, with room for a slow machine.
    EXPECT_GE(first, FramePacer::kReplyWait.count() - 50);
    EXPECT_LT(first, 3 * FramePacer::kReplyWait.count());
    pacer.beforeFrame(0);
    // The request is listed by its path once it has been given up, and a further frame does not
    // list it again.
    EXPECT_EQ(pacer.unanswered(), std::vector<std::string>{"mall.getMallList"});
    EXPECT_LT(heldMs(pacer), 100) << "given up, it holds no later frame";
}

}  // namespace
