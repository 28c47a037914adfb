// A player of ours against the peer over the real stream: it logs in, creates a room that robots
// fill, plays the round to its end by answering every offer it is pushed, and has a stale
// decision refused on the way.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "connector.grpc.pb.h"
#include "peer/PeerServer.h"
#include "tools/peer/RoomAnswers.h"
#include "tools/peer/StreamPlayer.h"

namespace {

using peer::Json;

// The scripted reply gives every login guid 20001, so the later seat, settlement and record checks
// can look for that one id.
const Json kLogin = Json::parse(R"({
  "rules": [{"path": "auth.authToken", "reply": {"body": {"statusCode": 0, "user": {"guid": 20001}}}}],
  "rooms": {"seed": 5, "robotDelayMs": 0, "robotThinkMs": 0}
})");

using Player = roomtest::StreamPlayer;

TEST(PeerRoomStreamTest, APlayerOfOursPlaysARoundToItsEndAgainstRobots) {
    peer::PeerServer server;
    ASSERT_TRUE(server.addScenario(kLogin));
    ASSERT_TRUE(server.start());
    Player me(server.target());
    me.send("auth.authToken", {{"token", "t"}});
    // With three seats and one login, robots take the other two; a totalRound of 1 is why a single
    // record round is expected at the end.
    me.send("room.create", {{"config", {{"maxPlayers", 3}, {"totalRound", 1}}}});

    std::map<std::string, int> replyStatus;  // by request id
    std::string staleId;
    Json stale;
    int code = 0;
    Json finish;
    int observes = 0;
    ConnectResponse in;
    // Ends on the first room.finish or when Read fails; in the second case finish is still null,
    // which the first assertion after the loop reports.
    while (finish.is_null() && me.stream->Read(&in)) {
        // With exceptions off, text that does not parse gives a discarded value instead of
        // throwing out of the loop.
        const Json body = Json::parse(in.json(), nullptr, false);
        // A request id marks the reply to one of our sends; a message without one is a push and is
        // handled by its path below.
        if (!in.requestid().empty()) {
            replyStatus[in.requestid()] = in.statuscode();
            if (in.path() == "room.create") {
                code = body["room"]["code"].get<int>();
                // Ready has to wait for this reply, because the room code it names is only known
                // from here on.
                me.send("room.ready", {{"code", code}, {"ready", true}});
            }
            continue;
        }
        if (in.path() == "room.init") {
            EXPECT_EQ(body["room"]["seats"][0], 20001);  // the guid of the login
        } else if (in.path() == "room.observe") {
            ++observes;
            if (auto answer = roomtest::answerOf(body["room"], 20001)) {
                me.send("room.make", {{"code", code}, {"decision", *answer}});
                // The first answer, sent once more after it was taken, is stale.
                if (stale.is_null()) {
                    // Setting stale also closes this branch, so just one duplicate goes out in the
                    // whole round.
                    stale = *answer;
                    staleId = me.send("room.make", {{"code", code}, {"decision", stale}});
                }
            }
        } else if (in.path() == "room.finish") {
            finish = body["room"];
        }
    }
    ASSERT_FALSE(finish.is_null()) << "the round did not end";
    EXPECT_GT(observes, 1);
    // Checked before the lookup because operator[] would insert a 0 for a missing id. It also
    // fails if no answer was ever sent, since an empty id is never stored.
    ASSERT_TRUE(replyStatus.count(staleId));
    EXPECT_EQ(replyStatus[staleId], 1000);
    for (const auto& [id, status] : replyStatus) {
        if (id != staleId) EXPECT_EQ(status, 0) << "request " << id;
    }
    // settleInfo is JSON held as text inside the JSON, so it needs a second parse; its guid is a
    // string, while the room's seats hold numbers.
    const Json settle = Json::parse(finish["finishInfo"]["settleInfo"].get<std::string>());
    ASSERT_EQ(settle["agentInfo"].size(), 3u);
    EXPECT_EQ(settle["agentInfo"][0]["guid"], "20001");
    EXPECT_EQ(finish["playingState"], peer::PeerCodes::kBigResult);
    ASSERT_NE(server.rooms(), nullptr);
    // Asked of the server object directly, not over the stream; the room code serves as the record
    // id.
    const Json rounds = server.rooms()->request("20001", "room.getRecordRounds", {{"recordId", code}}).reply.body;
    ASSERT_EQ(rounds["rounds"].size(), 1u);
    EXPECT_TRUE(server.rooms()->replay(rounds["rounds"][0]["replayId"].get<std::int64_t>()).has_value());
}

TEST(PeerRoomStreamTest, AfterANewStreamAndLoginThePlayerFindsItsRoomInPlay) {
    peer::PeerServer server;
    ASSERT_TRUE(server.addScenario(kLogin));
    ASSERT_TRUE(server.start());
    int code = 0;
    {
        // The block destroys the first player before the second connects, while code lives outside
        // it for the comparison.
        Player first(server.target());
        first.replyTo(first.send("auth.authToken", {{"token", "t"}}));
        code = first.replyTo(first.send("room.create", {{"config", {{"maxPlayers", 2}}}}))["room"]["code"].get<int>();
        ASSERT_EQ(first.replyTo(first.send("room.ready", {{"code", code}}))["statusCode"], 0);
    }
    Player again(server.target());
    again.replyTo(again.send("auth.authToken", {{"token", "t"}}));
    const Json rooms = again.replyTo(again.send("room.getPlayingRooms", Json::object()));
    // Asserted, not just expected, because indexing a const array past its end is undefined.
    ASSERT_EQ(rooms["playingRooms"].size(), 1u);
    EXPECT_EQ(rooms["playingRooms"][0]["code"], code);
    const Json sync = again.replyTo(again.send("room.sync", {{"code", code}}));
    EXPECT_EQ(sync["statusCode"], 0);
    EXPECT_EQ(sync["playingState"], peer::PeerCodes::kPlaying);
    // The pointer leads into sync, so sync must outlive it.
    const Json* me = roomtest::ownEntry(sync, 20001);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ((*me)["isOffline"], false);
    // A lower bound, as the dealer is dealt one card more than the others.
    EXPECT_GE((*me)["cards"].size(), 20u);
}

TEST(PeerRoomStreamTest, APlayerSitsUnderTheNameTheyChangedTo) {
    peer::PeerServer server;
    ASSERT_TRUE(server.addScenario(kLogin));
    ASSERT_TRUE(server.start());
    Player me(server.target());
    me.ask("auth.authToken", {{"token", "t"}});
    // The rename comes before room.create, so the seat made below must already carry the new name.
    ASSERT_EQ(me.ask("player.changeNickName", {{"nickName", "湘江客"}})["resultCode"], 0);
    const Json made = me.ask("room.create", {{"config", {{"maxPlayers", 2}}}});
    ASSERT_TRUE(made.contains("room")) << made.dump();
    const Json* seat = roomtest::ownEntry(made["room"], 20001);
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ((*seat)["nickname"], "湘江客");
}

}  // namespace
