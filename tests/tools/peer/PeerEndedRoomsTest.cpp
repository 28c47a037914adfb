// Ended rooms are packed and made into rooms again when read: what a late look and the records
// show of a room is the same before and after, and the store keeps only the newest.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "peer/PeerEndedRooms.h"
#include "peer/PeerRecordQuery.h"
#include "peer/PeerRoomJson.h"

namespace {

using peer::Json;

// Builds a finished room with three seats, the given owner in the first. The fields are filled
// with differing values, so one that is lost or mixed up in packing shows when the two rooms are
// compared.
peer::PeerRoom endedRoom(int code, const std::string& owner) {
    peer::PeerRoom room;
    room.code = code;
    room.owner = owner;
    room.config = std::make_shared<const Json>(Json{{"game", "phz"}, {"maxPlayers", 3}, {"emojis", {1, 2, 3}}});
    room.clubInfo = {{"clubId", 7}, {"clubName", "馆"}, {"playWayId", "w1"}};
    room.rateRoomInfo = {{"matchId", "m"}, {"name", "金币场"}};
    room.type = peer::PeerCodes::kMixRoom;
    room.baseScore = 5;
    room.makeTime = 20;
    room.round = 2;
    room.totalRound = 2;
    room.playingState = peer::PeerCodes::kRoomEnd;
    room.dismiss = {{"proponent", 10002}, {"type", peer::PeerCodes::kDismissByVote}, {"proponentNickname", "玩家0002"}};
    room.vote = peer::PeerVote{owner, 123456, {{owner, peer::PeerCodes::kVoteAgree}}};
    // Does not fit into 32 bits, so an id narrowed while packing would come back changed.
    room.replayId = 100000000000042;
    const std::string guids[] = {owner, "900001", "player-x"};
    // Each seat has its own mix of flags: the first is offline, the second a robot, the third
    // taken over and not ready. The scores are -7, 3 and 13, so negative numbers are packed as
    // well.
    for (int s = 0; s < 3; ++s) {
        peer::PeerPlayer p;
        p.guid = guids[s];
        p.nickname = "玩家" + std::to_string(s);
        p.robot = s == 1;
        p.ready = s != 2;
        p.takenOver = s == 2;
        p.offline = s == 0;
        p.score = 10 * s - 7;
        p.lastChange = -s;
        p.wins = s;
        room.players[p.guid] = p;
        room.seats.push_back(p.guid);
    }
    for (int r = 1; r <= 2; ++r) {
        peer::PeerRoundRecord record{r, 100000000000040 + r, 1700000000000 + r, {}};
        // Gives -3, -2, -1 in the first round and -3, -1, 1 in the second, so rounds that were
        // swapped would be noticed.
        for (int s = 0; s < 3; ++s) record.addScore(guids[s], r * s - 3);
        room.rounds.push_back(record);
    }
    return room;
}

TEST(PeerEndedRoomsTest, APackedRoomShowsAsItDidBeforeItWasPacked) {
    const peer::PeerRoom room = endedRoom(100007, "10001");
    // The configuration is handed to unpack separately, as the room's own shared pointer.
    const peer::PeerRoom back = peer::PeerEndedRooms::unpack(peer::PeerEndedRooms::pack(room), room.config);
    // The owner, another seated player and someone who was never in the room, since what is shown
    // may depend on who looks.
    for (const std::string viewer : {"10001", "player-x", "10009"})
        EXPECT_EQ(peer::PeerRoomJson::room(back, viewer, 5000), peer::PeerRoomJson::room(room, viewer, 5000)) << viewer;
    EXPECT_EQ(peer::PeerRecordQuery::record(back), peer::PeerRecordQuery::record(room));
    EXPECT_EQ(back.maxPlayers, room.maxPlayers);
    EXPECT_EQ(back.players.at("10001").wins, 0);
    EXPECT_EQ(back.players.at("player-x").wins, 2);
    EXPECT_LT(peer::PeerEndedRooms::pack(room).size(), 1024u) << "a room packs into a few hundred bytes";
}

TEST(PeerEndedRoomsTest, KeepsTheNewestRoomsForTheirMembersAndSharesEqualConfigurations) {
    peer::PeerEndedRooms rooms(3);
    // Even steps belong to 10002 and odd ones to 10001. With space for three, 100001 and 100002
    // are pushed out, leaving 100003 and 100005 of 10002 and 100004 of 10001.
    for (int i = 0; i < 5; ++i) rooms.add(endedRoom(100001 + i, i % 2 ? "10001" : "10002"));
    EXPECT_EQ(rooms.size(), 3u);
    EXPECT_FALSE(rooms.find(100001));
    EXPECT_FALSE(rooms.find(100002));
    // Stops the test when the room is missing, because the next line reads through the result.
    ASSERT_TRUE(rooms.find(100005));
    EXPECT_EQ(rooms.find(100005)->owner, "10002");
    EXPECT_FALSE(rooms.find(999999));

    const auto owned = rooms.memberOf("10002");
    // The rooms come back oldest first, and 100001, which 10002 also owned, is gone.
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].code, 100003);
    EXPECT_EQ(owned[1].code, 100005);
    // This player has the second seat in every room the helper builds, so all three kept rooms are
    // found through a member who is not the owner.
    EXPECT_EQ(rooms.memberOf("900001").size(), 3u);
    // "9000" is the beginning of "900001", so a search for part of a guid would wrongly find rooms
    // here.
    EXPECT_TRUE(rooms.memberOf("9000").empty()) << "a member is matched whole";
    // Every room made its own configuration; equal ones are held once.
    EXPECT_EQ(rooms.find(100003)->config, rooms.find(100005)->config);
}

}  // namespace
