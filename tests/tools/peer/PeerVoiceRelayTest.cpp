/*
 * Checks how voice messages are passed on between the sessions of a room. The relay learns who
 * sits where by watching each session's join and sit-down requests, and a later speak request
 * returns the pushes for the others in that room. The fixture seats three sessions anew for each
 * test, and the tests then speak, move or forget them.
 */
#include <gtest/gtest.h>

#include "peer/PeerVoiceRelay.h"

namespace {

using nlohmann::json;
const std::map<std::string, std::string> kNoMeta;

// Sessions 1 and 2 sit in room "R1", 3 in "R2".
class PeerVoiceRelayTest : public ::testing::Test {
protected:
    PeerVoiceRelayTest() {
        // Only session 1 brings a uid, so its sender can be told from that of a session without
        // one.
        relay.onRequest(1, {{"uid", "1001"}}, "room.join", {{"code", "R1"}});
        relay.onRequest(2, kNoMeta, "room.sitDown", {{"code", "R1"}});
        relay.onRequest(3, kNoMeta, "room.join", {{"code", "R2"}});
    }
    peer::PeerVoiceRelay relay;
};

TEST_F(PeerVoiceRelayTest, SpeakGoesToTheOtherSeatsOfTheRoomWithTheSessionsIdentity) {
    const auto pushes =
        relay.onRequest(1, {{"uid", "1001"}}, "room.speak", {{"code", "R1"}, {"uri", "v1_ab"}, {"sender", "forged"}});
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].session, 2);
    // The sender is the uid from the session's metadata; the "sender" in the body is dropped.
    EXPECT_EQ(pushes[0].body, (json{{"uri", "v1_ab"}, {"sender", "1001"}, {"room", {{"code", "R1"}}}}));

    const auto fromTwo = relay.onRequest(2, kNoMeta, "room.speak", {{"code", "R1"}, {"uri", "v2_cd"}});
    ASSERT_EQ(fromTwo.size(), 1u);
    EXPECT_EQ(fromTwo[0].session, 1);
    // With no uid to go by, the name is made from the session number.
    EXPECT_EQ(fromTwo[0].body["sender"], "session-2");
}

TEST_F(PeerVoiceRelayTest, SpeaksThatGoNowhere) {
    const struct {
        const char* why;
        int session;
        json body;
    } cases[] = {
        {"a room the session is not in", 3, {{"code", "R1"}, {"uri", "v1"}}},
        {"a session in no room", 9, {{"code", "R1"}, {"uri", "v1"}}},
        {"no file id", 1, {{"code", "R1"}}},
        {"an empty file id", 1, {{"code", "R1"}, {"uri", ""}}},
        {"a file id that is no text", 1, {{"code", "R1"}, {"uri", 5}}},
        {"a file id far too long", 1, {{"code", "R1"}, {"uri", std::string(500, 'a')}}},
        {"no room code", 1, {{"uri", "v1"}}},
        {"a body that is no record", 1, json::array({1, 2})},
    };
    // Session 1 shares R1 with session 2, so in its cases a listener is there and the empty result
    // comes from the body.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(relay.onRequest(c.session, kNoMeta, "room.speak", c.body).empty());
    }
}

TEST_F(PeerVoiceRelayTest, SessionsMoveBetweenRoomsAndLeave) {
    // A second join moves session 3 from R2 to R1, so session 1 now has two listeners.
    relay.onRequest(3, kNoMeta, "room.join", {{"code", "R1"}});
    EXPECT_EQ(relay.onRequest(1, kNoMeta, "room.speak", {{"code", "R1"}, {"uri", "v1"}}).size(), 2u);
    relay.forget(2);
    const auto pushes = relay.onRequest(1, kNoMeta, "room.speak", {{"code", "R1"}, {"uri", "v1"}});
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].session, 3);
    // A numeric room code is the same room as its text.
    relay.onRequest(4, kNoMeta, "room.join", {{"code", 12}});
    relay.onRequest(5, kNoMeta, "room.join", {{"code", "12"}});
    // The one push goes to session 5, which joined with the text "12".
    EXPECT_EQ(relay.onRequest(4, kNoMeta, "room.speak", {{"code", 12}, {"uri", "v1"}}).size(), 1u);
}

}  // namespace
