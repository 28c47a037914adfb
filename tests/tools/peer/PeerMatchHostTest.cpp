// The peer's rated matches on their own: the table request checks the coins the player holds,
// takes the fee only when a table is made and gives it back when none could be, the quick start
// takes the first room that holds the coins, and a body naming another user is refused.
#include <gtest/gtest.h>

#include "peer/PeerMatchHost.h"

namespace {

using peer::Json;
using peer::PeerMatchHost;

// The one fee costs 100 of item 0, the coins. The section is the range of coins a player must
// hold: {1000, 5000} gives both ends, {5000} only the lower one.
Json room(const std::string& id, const Json& section) {
    return Json{{"matchRoomDataId", id},
                {"matchId", "m"},
                {"game", "phz"},
                {"baseScore", 10},
                {"fees", {{{"type", 30}, {"section", section}, {"costs", {{{"itemId", 0}, {"amount", 100}}}}}}}};
}

class PeerMatchHostTest : public ::testing::Test {
protected:
    PeerMatchHostTest() {
        // Plays the room side: it notes each table asked for and answers with tableStatus as it is
        // at the time of the call, so a test can make the next table fail.
        host.setTables([this](const std::string& guid, const Json&, const Json& info, int baseScore, const Json&) {
            tables.push_back({guid, info["matchRoomDataId"], baseScore});
            return PeerMatchHost::Outcome{tableStatus, Json::object(), {}};
        });
    }
    PeerMatchHost::Outcome join(const Json& body) {
        return host.request("7", "gameDispatcher.joinMatchRoom", body, matches, bag);
    }
    int64_t coins() { return host.bag().count("7", 0, bag); }

    struct Table {
        std::string guid;
        Json roomId;
        int baseScore;
    };
    PeerMatchHost host;
    Json matches{{"list", {{{"_id", "m"}, {"matchRooms", {room("a", {1000, 5000}), room("b", {5000})}}}}}};
    // 3000 coins lie inside room a's range and below room b's 5000. coins() asks the host's own
    // bag, with these as the seed.
    Json bag{{"players", {{"7", {{{"itemId", 0}, {"num", 3000}}}}}}};
    std::vector<Table> tables;
    int tableStatus = 0;
};

TEST_F(PeerMatchHostTest, ATableIsMadeOnlyForCoinsInsideTheRoomsRange) {
    struct Case {
        Json body;
        int status;
        int64_t coinsAfter;
        const char* table;  // the room seated at, or nullptr
    } const cases[] = {
        {{{"matchId", "m"}, {"matchRoomDataId", "b"}}, 1012, 3000, nullptr},
        {{{"matchId", "x"}, {"matchRoomDataId", "a"}}, 1004, 3000, nullptr},
        {{{"matchId", "m"}, {"matchRoomDataId", "a"}}, 0, 2900, "a"},
        {{{"matchId", "m"}, {"joinType", 1}}, 0, 2800, "a"},
    };
    // The cases share one host, so the coins carry on from row to row: 3000 after two refusals,
    // 2900 after the first fee of 100, 2800 after the quick start by joinType.
    for (const Case& c : cases) {
        tables.clear();
        const PeerMatchHost::Outcome o = join(c.body);
        EXPECT_EQ(o.status, c.status) << c.body;
        EXPECT_EQ(coins(), c.coinsAfter) << c.body;
        ASSERT_EQ(tables.size(), c.table ? 1u : 0u) << c.body;
        if (c.table) {
            EXPECT_EQ(tables[0].roomId, c.table);
            EXPECT_EQ(tables[0].baseScore, 10);
            // The bag's push for the fee has to be the first one of the answer.
            EXPECT_EQ(o.pushes.front().path, "item.flushUserItems");
        }
    }
}

TEST_F(PeerMatchHostTest, AFailedTableGivesTheFeeBackAndAScriptRefusesEveryTable) {
    tableStatus = 1130;
    EXPECT_EQ(join({{"matchId", "m"}, {"matchRoomDataId", "a"}}).status, 1130);
    EXPECT_EQ(coins(), 3000);
    tableStatus = 0;
    matches["joinStatus"] = 1111;
    EXPECT_EQ(join({{"matchId", "m"}, {"matchRoomDataId", "a"}}).status, 1111);
    // tables is not cleared between the two requests, so one entry means joinStatus refused the
    // second before the table maker was called.
    EXPECT_TRUE(tables.size() == 1u) << "only the first request reached the tables";
    EXPECT_EQ(coins(), 3000);
}

TEST_F(PeerMatchHostTest, OnlyTheLoggedInUsersMatchesAreAnswered) {
    EXPECT_EQ(host.request("7", "match.getMatchInfo", {{"guid", "8"}, {"game", "phz"}}, matches, bag).status, 1014);
    // The body may give the guid as a number; 7 still matches the login "7".
    const PeerMatchHost::Outcome mine =
        host.request("7", "match.getMatchInfo", {{"guid", 7}, {"game", "phz"}}, matches, bag);
    ASSERT_EQ(mine.status, 0);
    EXPECT_EQ(mine.body["matches"].size(), 1u);
}

}  // namespace
