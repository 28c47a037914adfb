// The peer's timed matches on their own, on a stepped clock: sign-up takes its fee from the bag
// and refuses a short bag, an item outside the limit and a run of the same start (naming it);
// a quit returns the fee; a revive is taken only from a player out of the match, in its window,
// with revives left; a run with too few players is cancelled with the fees returned.
#include <gtest/gtest.h>

#include "peer/PeerBag.h"
#include "peer/PeerSteppedClock.h"
#include "peer/PeerTimedMatches.h"

namespace {

using peer::Json;
using peer::PeerTimedMatches;

// Builds the record of one run. Its matchRoomDataId is the id with "-1" added, so run "a" is asked
// for as "a-1". Both fees are paid in item 0: 100 to sign up and 200 to revive. `knobs` becomes
// the "peer" part and holds what differs from run to run, such as the start time.
Json run(const std::string& id, const Json& knobs) {
    return Json{{"matchRoomId", id},
                {"matchRoomDataId", id + "-1"},
                {"matchId", id},
                {"name", id},
                {"gameConfig", {{"game", "phz"}, {"maxPlayers", 3}}},
                {"roundConfig",
                 {{"items",
                   {{{"type", 2},
                     {"endRoundConditions", {{{"type", 11}, {"value", 2}}}},
                     {"nextRoundConditions", {{{"_id", "rank"}, {"value", 3}}}}},
                    {{"type", 1}}}}}},
                {"fees",
                 {{{"_id", "sign"}, {"type", 20}, {"costs", {{{"itemId", 0}, {"amount", 100}}}}},
                  {{"_id", "revive"}, {"type", 10}, {"costs", {{{"itemId", 0}, {"amount", 200}}}}}}},
                {"awards", {{{"type", 70}, {"section", {4, 9}}, {"gains", {{{"itemId", 0}, {"amount", 50}}}}}}},
                {"avoidRelegationDuration", 20},
                {"peer", knobs}};
}

class PeerTimedMatchesTest : public ::testing::Test {
protected:
    // The constructor body runs once all members exist, so the callbacks may use `seated` and
    // `sent` although both are declared after `host`. No table is really played here: the first
    // callback only notes who was seated with what, and a test ends the table itself through
    // endTable.
    PeerTimedMatchesTest() {
        host.connect(
            clock,
            [this](const std::string& guid, const Json& config, int hands) {
                seated.push_back({guid, config, hands});
                return std::vector<peer::PeerPush>{};
            },
            [this](std::vector<peer::PeerPush> pushes) {
                for (auto& p : pushes) sent.push_back(std::move(p));
            });
    }
    // The request goes with the fixture's own match list and bag record, for player "7" unless a
    // test names another.
    PeerTimedMatches::Outcome ask(const std::string& path, const Json& body, const std::string& guid = "7") {
        return host.request(guid, path, body, matches, bag);
    }
    // Counts item 0, the one both fees are paid in, so a fee taken or returned shows up here.
    int64_t coins(const std::string& guid = "7") { return bags.count(guid, 0, bag); }
    // The clock takes an absolute time, so the step is added to the present one. The tests look at
    // the results right after this call, so whatever falls due in the step has to be done within
    // it.
    void pass(int ms) { clock.advanceTo(clock.nowMs() + ms); }
    // `sent` is not cleared between steps, so this gives the player's notices since the start of
    // the test, in the order they were pushed.
    std::vector<int> notices(const std::string& guid = "7") const {
        std::vector<int> out;
        for (const auto& p : sent)
            if (p.guid == guid && p.path == "match.notify") out.push_back(p.body.value("notifyType", 0));
        return out;
    }
    // The player's table ends at the given seat order (the player first or last).
    void endTable(bool best) {
        peer::PeerRoom room;
        room.maxPlayers = 3;
        room.round = 2;
        // Takes the config of the table seated last, so a table must have been seated before; on
        // an empty `seated` the back() would be undefined.
        room.config = std::make_shared<const peer::Json>(seated.back().config);
        for (const char* g : {"7", "r1", "r2"}) {
            room.seats.push_back(g);
            room.players[g].guid = g;
            // With `best` true, "7" scores 10 and the other two 0. With `best` false it is turned
            // round: "7" scores 0 and both others 10, which puts the player third of three.
            room.players[g].score = (std::string(g) == "7") == best ? 10 : 0;
        }
        lastInfo = host.tableEnded(room);
    }

    struct Seat {
        std::string guid;
        Json config;
        int hands;
    };
    peer::PeerSteppedClock clock;
    peer::PeerBag bags;
    // 1014 is the status the first test expects when a request of "7" names "8" as its guid.
    PeerTimedMatches host{bags, 1014};
    // Runs a and b start at the same moment, which makes the clash; c starts later and asks for 50
    // players, which it never gets. Only a has robots, a scripted rank and a limit on item 0.
    Json matches{{"timed",
                  {run("a", {{"startAfterMs", 60000},
                             {"robots", 8},
                             {"ranks", {5}},
                             {"limit", {{"itemId", 0}, {"amountLimit", {100, 5000}}}}}),
                   run("b", {{"startAfterMs", 60000}}), run("c", {{"startAfterMs", 90000}, {"minPlayers", 50}})}}};
    Json bag{{"players",
              {{"7", {{{"itemId", 0}, {"num", 1000}}}},
               {"8", {{{"itemId", 0}, {"num", 50}}}},
               {"9", {{{"itemId", 0}, {"num", 9000}}}}}}};
    std::vector<Seat> seated;
    std::vector<peer::PeerPush> sent;
    Json lastInfo;
};

TEST_F(PeerTimedMatchesTest, SignUpChecksTheFeeTheLimitAndASameTimeRun) {
    // Player "8" holds 50 and the fee is 100. Player "9" can pay, but 9000 is above the 5000 that
    // run a allows. Run b has no limit, so the refusal of "8" there can only come from the fee.
    struct Case {
        std::string guid;
        Json body;
        int status;
    } const cases[] = {
        {"8", {{"matchRoomDataId", "b-1"}, {"feeId", "sign"}}, PeerTimedMatches::kItemNotEnough},
        {"9", {{"matchRoomDataId", "a-1"}, {"feeId", "sign"}}, PeerTimedMatches::kItemOverLimit},
        {"7", {{"matchRoomDataId", "a-1"}, {"feeId", "nope"}}, 1004},
        {"7", {{"matchRoomDataId", "a-1"}, {"feeId", "sign"}, {"guid", "8"}}, 1014},
        {"7", {{"matchRoomDataId", "a-1"}, {"feeId", "sign"}}, 0},
        {"7", {{"matchRoomDataId", "a-1"}, {"feeId", "sign"}}, PeerTimedMatches::kAlreadySignedUp},
        {"7", {{"matchRoomDataId", "b-1"}, {"feeId", "sign"}}, PeerTimedMatches::kSameTimeClash},
    };
    // The cases share one host, so their order matters: the same sign-up for a-1 succeeds first
    // and is a repeat the second time, and only after it can b-1 clash.
    for (const Case& c : cases) EXPECT_EQ(ask("match.signUp", c.body, c.guid).status, c.status) << c.body;
    // One fee of 100 is gone after five requests of "7", so the refused ones took nothing.
    EXPECT_EQ(coins(), 900);
    const Json clash = ask("match.signUp", {{"matchRoomDataId", "b-1"}, {"feeId", "sign"}}).body;
    // "data" is itself JSON written as text, hence the second parse.
    EXPECT_EQ(Json::parse(clash["data"].get<std::string>())["signedUpMutexMatchRoomDataId"], "a-1");
    const Json limit = ask("match.signUp", {{"matchRoomDataId", "a-1"}, {"feeId", "sign"}}, "9").body;
    EXPECT_EQ(Json::parse(limit["data"].get<std::string>())["amountLimit"], Json::array({100, 5000}));
    const Json room = ask("match.getMatchRoomDataExtend", {{"matchRoomDataId", "a-1"}}).body;
    EXPECT_EQ(room["playerStatus"], 2);
    // The 8 robots of run a and the player.
    EXPECT_EQ(room["playerCount"], 9);

    EXPECT_EQ(ask("match.quitMatch", {{"matchRoomDataId", "a-1"}}).status, 0);
    EXPECT_EQ(coins(), 1000) << "the fee goes back";
    EXPECT_EQ(ask("match.quitMatch", {{"matchRoomDataId", "a-1"}}).status, PeerTimedMatches::kNotSignedUp);
}

TEST_F(PeerTimedMatchesTest, ARunSeatsItsEntrantsAndARevivesOnlyAPlayerOutInItsWindow) {
    // Nothing below makes sense without the sign-up, so a failure ends the test here.
    ASSERT_EQ(ask("match.signUp", {{"matchRoomDataId", "a-1"}, {"feeId", "sign"}}).status, 0);
    EXPECT_EQ(ask("match.avoidRelegation", {{"matchRoomDataId", "a-1"}}).status, PeerTimedMatches::kReviveRefused)
        << "not out";
    pass(60000);
    EXPECT_EQ(notices(), (std::vector<int>{2, 5}));
    pass(2000);
    // The table comes only after the start notice, within the next two seconds; the checks on
    // seated[0] need it to exist.
    ASSERT_EQ(seated.size(), 1u);
    EXPECT_EQ(seated[0].hands, 2);
    EXPECT_EQ(seated[0].config["matchRoomDataId"], "a-1");
    endTable(false);
    EXPECT_EQ(lastInfo["waitingForNextRound"], true);
    EXPECT_EQ(lastInfo["players"][0]["status"], 1);
    EXPECT_EQ(lastInfo["players"][0]["rankAtTable"], 3);
    // Asking for the match in play gives the same record that the end of the table returned.
    EXPECT_EQ(ask("match.getPlayingMutexMatchRoomDataExtend", Json::object()).body["ui"], lastInfo);
    pass(3000);
    // Rank 5 with 3 going on: out, with the window.
    ASSERT_EQ(notices().back(), 4);
    EXPECT_EQ(sent.back().body["playerStatus"], 5);
    pass(19000);
    // 19 seconds on, the window of avoidRelegationDuration 20 is still open.
    EXPECT_EQ(ask("match.avoidRelegation", {{"matchRoomDataId", "a-1"}}).status, 0);
    // 700 is left: the sign-up and one revive, each paid once.
    EXPECT_EQ(coins(), 1000 - 100 - 200);
    EXPECT_EQ(ask("match.avoidRelegation", {{"matchRoomDataId", "a-1"}}).status, PeerTimedMatches::kReviveRefused)
        << "in again";
    pass(4000);
    ASSERT_EQ(seated.size(), 2u) << "the revived player is seated for the final";
    // The reply holds just the props asked for and the status. No revive is left after the one
    // used.
    EXPECT_EQ(
        ask("match.getPlayerProps", {{"matchRoomDataId", "a-1"}, {"props", {"round", "leftAvoidRelegationTimes"}}})
            .body,
        (Json{{"round", 2}, {"leftAvoidRelegationTimes", 0}, {"statusCode", 0}}));
    endTable(true);
    pass(3000);
    // The final's rank decides the prize: the scripted ranks end at round 1, so it is the table's.
    EXPECT_EQ(sent.back().path, "item.flushUserItems");
    // With the match over there is no "ui" part any more, only the status.
    EXPECT_EQ(ask("match.getPlayingMutexMatchRoomDataExtend", Json::object()).body, (Json{{"statusCode", 0}}));
}

TEST_F(PeerTimedMatchesTest, ARunWithTooFewPlayersIsCancelledWithTheFeesReturned) {
    ASSERT_EQ(ask("match.signUp", {{"matchRoomDataId", "c-1"}, {"feeId", "sign"}}).status, 0);
    EXPECT_EQ(coins(), 900);
    pass(90000);
    // The same first notice as in a run that starts, then 7 where that one gets 5.
    EXPECT_EQ(notices(), (std::vector<int>{2, 7}));
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(ask("match.signUp", {{"matchRoomDataId", "c-1"}, {"feeId", "sign"}}).status,
              PeerTimedMatches::kSignUpClosed);
    // A cancelled run never reaches the seating callback.
    EXPECT_TRUE(seated.empty());
}

}  // namespace
