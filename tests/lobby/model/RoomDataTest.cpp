/*
 * Checks how a room built from a server record places its players, takes refreshes and names its
 * rules. Two helpers build a small JSON record, a test edits it, and a RoomData made from it for
 * one local uid is asked what it holds. Seats count from 1 in the order of the record, while view
 * ids are the same places as the local player sees them. Rule names come from
 * RuleTemplateManager's cache, which the rooms of a test share, so the fixture empties it after
 * each test.
 */
#include <gtest/gtest.h>

#include "common/config/ResConfig.h"
#include "common/model/RuleTemplateManager.h"
#include "lobby/model/RoomData.h"
#include "support/engine/HeadlessDirector.h"

namespace {

// `extra` is a copy, so the caller's object stays as it was. The guid is written last and wins
// over one already in `extra`.
Json player(const std::string& guid, Json extra = Json::object()) {
    extra["guid"] = guid;
    return extra;
}

// A room of `count` seats with one player per seat, "u1" on seat 1 and so on.
Json seatedRoom(int count, int maxPlayers) {
    // `count` and `maxPlayers` are separate so that a record can have free seats: seatedRoom(2, 3)
    // seats u1 and u2 in a room for three.
    Json room = {{"code", "123456"}, {"owner", "u1"}, {"seats", Json::array()}, {"players", Json::array()}};
    room["config"] = {{"maxPlayers", maxPlayers}};
    for (int seat = 1; seat <= count; ++seat) {
        room["seats"].push_back("u" + std::to_string(seat));
        room["players"].push_back(player("u" + std::to_string(seat)));
    }
    return room;
}

class RoomDataTest : public ::testing::Test {
protected:
    // Runs before the member below is destroyed, so the director still exists when the templates
    // on its services are cleared.
    void TearDown() override { RuleTemplateManager::clear(); }
    eng::test::HeadlessDirector headless;  // the rule templates live on the director's services
};

// Up to four players the expected view is (seat - ownSeat + players) % players + 1. With four
// players and own seat 2, seat 1 gives (1 - 2 + 4) % 4 + 1 = 4, and the own seat gives 1.
TEST_F(RoomDataTest, SeatsTurnSoTheLocalPlayerSitsAtViewOne) {
    struct Case {
        int players;
        int ownSeat;
        std::vector<int> viewIds;  // of seats 1, 2, ...
    };
    const Case cases[] = {
        {2, 1, {1, 2}},
        {2, 2, {2, 1}},
        {3, 1, {1, 2, 3}},
        {3, 2, {3, 1, 2}},
        {3, 3, {2, 3, 1}},
        {4, 1, {1, 2, 3, 4}},
        {4, 2, {4, 1, 2, 3}},
        {4, 3, {3, 4, 1, 2}},
        {4, 4, {2, 3, 4, 1}},
        // Beyond four players every seat shows at its own number.
        {5, 3, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        const std::string own = "u" + std::to_string(c.ownSeat);
        RoomData room(seatedRoom(c.players, c.players), own);
        for (int seat = 1; seat <= c.players; ++seat) {
            auto p = room.getPlayerByUid("u" + std::to_string(seat));
            // An assertion, not an expectation, because the next line dereferences the player.
            ASSERT_TRUE(p) << c.players << " players, seat " << seat;
            EXPECT_EQ(p->getViewId(), c.viewIds[seat - 1]) << c.players << " players, own seat " << c.ownSeat;
            EXPECT_EQ(room.getPlayerByViewId(c.viewIds[seat - 1]), p);
            EXPECT_EQ(p->isSelf(), seat == c.ownSeat);
        }
        EXPECT_EQ(room.getMyPlayer(), room.getPlayerByUid(own));
        EXPECT_EQ(room.getOtherPlayers().size(), static_cast<std::size_t>(c.players - 1));
    }
}

TEST_F(RoomDataTest, RecordWithoutConfigUsesTheDefaultsAndFourSeats) {
    Json record = seatedRoom(4, 4);
    record.erase("config");
    record.erase("code");
    RoomData room(record, "u4");
    EXPECT_EQ(room.getMaxPlayerNum(), 4);
    EXPECT_EQ(room.getPaymentType(), 10);
    EXPECT_EQ(room.getTotalRound(), 0);
    EXPECT_EQ(room.getGameApp(), "");
    EXPECT_EQ(room.getRuleTemplate(), "");
    EXPECT_EQ(room.getRoomCode(), "");
    EXPECT_FALSE(room.getRoomConfig());
    // With no maxPlayers in the record the seats turn on a table of four: seat 1 seen from seat 4
    // is (1 - 4 + 4) % 4 + 1 = 2.
    EXPECT_EQ(room.getPlayerByUid("u1")->getViewId(), 2);
    EXPECT_EQ(room.getCurRound(), 1);
    // A missing round reads as 1 but a recorded 0 is kept, so a fallback must test for absence and
    // not for zero.
    record["round"] = 0;
    EXPECT_EQ(RoomData(record, "u4").getCurRound(), 0);
    EXPECT_EQ(room.getCreatorPlayer(), room.getPlayerByUid("u1"));
}

TEST_F(RoomDataTest, SeatlessPlayerKeepsViewOneWithoutDisplacingTheLocalPlayer) {
    // u9 joins the players but not the seats. Its view id of 1 is then the same as that of u1, who
    // really sits there.
    Json record = seatedRoom(2, 3);
    record["players"].push_back(player("u9"));
    RoomData room(record, "u1");
    auto seatless = room.getPlayerByUid("u9");
    ASSERT_TRUE(seatless);
    EXPECT_EQ(seatless->getViewId(), 1);
    // Two players now carry view id 1; the lookup by view has to give the seated one.
    EXPECT_EQ(room.getPlayerByViewId(1), room.getMyPlayer());

    // Its leaving must not take the local player's place with it.
    EXPECT_EQ(room.leavePlayers("u9"), seatless);
    EXPECT_EQ(room.getPlayerByViewId(1), room.getMyPlayer());
    // A second leave finds nobody and returns null, and the list below shows that just one player
    // was taken out.
    EXPECT_EQ(room.leavePlayers("u9"), nullptr);
    EXPECT_EQ(room.getPlayerList().size(), 2u);
}

TEST_F(RoomDataTest, RefreshAddsOnlyNewPlayersUnlessReset) {
    Json record = seatedRoom(2, 3);
    RoomData room(record, "u1");
    // Set on the client's object and absent from the record, so it shows whether a refresh
    // replaces that object's state.
    room.getPlayerByUid("u2")->setPlayerReady(true);

    Json changed = record;
    changed["players"][1]["nickname"] = "renamed";
    changed["players"][1]["ready"] = false;
    // The result lists newcomers. Both guids are known already, so it is empty, and u2's new
    // nickname and ready flag are left unread.
    EXPECT_TRUE(room.joinPlayers(changed).empty());
    EXPECT_TRUE(room.getPlayerByUid("u2")->isReady());
    EXPECT_EQ(room.getPlayerByUid("u2")->getNickName(), "");

    // A newcomer and an altered known player arrive in one record: u3 is added at view 3, while u2
    // still has its old, empty nickname.
    changed["seats"].push_back("u3");
    changed["players"].push_back(player("u3"));
    room.updateServerData(changed, false);
    EXPECT_EQ(room.getPlayerList().size(), 3u);
    EXPECT_EQ(room.getPlayerByUid("u2")->getNickName(), "");
    EXPECT_EQ(room.getPlayerByViewId(3), room.getPlayerByUid("u3"));

    // A reset rebuilds from the record alone: the departed one is gone everywhere.
    Json after = record;
    // The null keeps seat 2 open. Without it u3 would move up to the second place and show at view
    // 2 instead of 3.
    after["seats"] = {"u1", nullptr, "u3"};
    after["players"] = {player("u1"), player("u3")};
    room.updateServerData(after, true);
    EXPECT_EQ(room.getPlayerByUid("u2"), nullptr);
    EXPECT_EQ(room.getPlayerByViewId(2), nullptr);
    EXPECT_EQ(room.getPlayerByViewId(3), room.getPlayerByUid("u3"));
    EXPECT_EQ(room.getPlayerList().size(), 2u);
}

TEST_F(RoomDataTest, PlayerRecordReadsHeadsLocationsAndVotes) {
    RoomPlayerData bare(player("u1"));
    EXPECT_EQ(bare.getHead(), ResConfig::COMMON_DEFAULT_HEAD);
    EXPECT_EQ(bare.getHeadFrame(), "");
    // An avatar of "/0" counts as no picture, the same as a missing one.
    EXPECT_EQ(RoomPlayerData(player("u1", {{"avatar", "/0"}})).getHead(), ResConfig::COMMON_DEFAULT_HEAD);
    EXPECT_EQ(RoomPlayerData(player("u1", {{"avatar", "http://h/a.png"}})).getHead(), "http://h/a.png");

    struct Case {
        Json location;
        bool located;
    };
    // A player counts as located with a city name that isn't empty and two coordinates that aren't
    // zero. A missing latitude is treated like a zero one.
    const Case cases[] = {
        {{{"city", "长沙"}, {"longitude", 112.9}, {"latitude", 28.2}}, true},
        {{{"city", ""}, {"longitude", 112.9}, {"latitude", 28.2}}, false},
        {{{"city", "长沙"}, {"longitude", 0}, {"latitude", 28.2}}, false},
        {{{"city", "长沙"}, {"longitude", 112.9}, {"latitude", 0}}, false},
        {{{"city", "长沙"}, {"longitude", 112.9}}, false},
    };
    for (const Case& c : cases) {
        // A fresh player per case, so a location accepted earlier can't show through in a rejected
        // one.
        RoomPlayerData p(player("u1"));
        p.updateLocation(c.location);
        EXPECT_EQ(p.isLocation(), c.located) << c.location.dump();
        // A rejected location is dropped whole: with an empty city the longitude of 112.9 isn't
        // kept either, and both coordinates read 0.
        EXPECT_EQ(p.getLocationPos().x, c.located ? 112.9 : 0) << c.location.dump();
        EXPECT_EQ(p.getLocationPos().y, c.located ? 28.2 : 0) << c.location.dump();
    }

    EXPECT_EQ(bare.getVoteType(), 0);
    // An entry without an idea is accepted and leaves the vote at 0.
    bare.updateVoteData({{"guid", "u1"}});
    EXPECT_EQ(bare.getVoteType(), 0);
    bare.updateVoteData({{"guid", "u1"}, {"idea", 2}});
    EXPECT_EQ(bare.getVoteType(), 2);
}

TEST_F(RoomDataTest, RuleNamesComeFromTheCachedTemplateOfTheRoomsChannel) {
    Json record = seatedRoom(2, 2);
    // The id is a number here and the text "77" in the templates below, so the match has to work
    // across both types.
    record["config"]["templateId"] = 77;
    record["config"]["paymentType"] = 20;
    RoomData room(record, "u1");
    EXPECT_EQ(room.getRuleName(), "");

    // A club's template does not name a private room's rules.
    RuleTemplateManager::set({{"_id", "77"}, {"name", "club rules"}}, RuleTemplateManager::CHANNEL::CLUB, "c1");
    room.updateRuleTemp();
    EXPECT_EQ(room.getRuleName(), "");

    RuleTemplateManager::set({{"_id", "77"}, {"name", "private rules"}}, RuleTemplateManager::CHANNEL::PRIVATE);
    room.updateRuleTemp();
    EXPECT_EQ(room.getRuleName(), "private rules");
    EXPECT_EQ(room.getPaymentName(), "房主支付");

    record["clubInfo"] = {{"clubId", "c1"}, {"clubName", "tea"}};
    // Built after both templates were cached, so the club name is found without a call to
    // updateRuleTemp.
    RoomData club(record, "u1");
    EXPECT_TRUE(club.isClubRoom());
    EXPECT_EQ(club.getRuleName(), "club rules");
    EXPECT_EQ(club.getClubName(), "tea");
    // The key alone doesn't make a club room: an empty clubInfo still counts as a private one.
    record["clubInfo"] = Json::object();
    EXPECT_FALSE(RoomData(record, "u1").isClubRoom());
}

}  // namespace
