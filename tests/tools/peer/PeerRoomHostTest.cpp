// The peer's rooms on a clock the test steps: seats and robots, rounds played to their end by
// answering the pushes, refused decisions, trustee, the dismissal vote, the comeback and replays.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peer/PeerRoomHost.h"
#include "phz/rules/PHZEnums.h"
#include "tools/peer/RoomAnswers.h"

namespace {

using peer::Json;
namespace DT = phz::enums::DECISION_TYPE;

// Time stands still until a test advances it. Tasks wait in order of their due time, and those due
// at the same time run in the order they were added, which a multimap guarantees.
class ManualClock : public peer::PeerClock {
public:
    std::int64_t nowMs() const override { return now_; }
    // Only stores the task, even for a delay of 0; it runs in the next advance.
    void after(int delayMs, std::function<void()> task) override { tasks_.emplace(now_ + delayMs, std::move(task)); }
    // Runs every task that falls due within the span, those added by other tasks on the way
    // included. In advance(100), a task due at 40 that asks for another after 50 sees that one run
    // at 90.
    void advance(int ms) {
        const std::int64_t end = now_ + ms;
        while (!tasks_.empty() && tasks_.begin()->first <= end) {
            auto it = tasks_.begin();
            // The clock shows the task's own due time while it runs, so a delay it asks for counts
            // from there and not from the end of the span.
            now_ = it->first;
            auto task = std::move(it->second);
            tasks_.erase(it);
            task();
        }
        now_ = end;
    }

private:
    std::int64_t now_ = 1'700'000'000'000;
    std::multimap<std::int64_t, std::function<void()>> tasks_;
};

// A host and what each player's stream received.
struct Table {
    // Pushes reach take by two ways: those the host sends outside a request through this callback,
    // and those of a request through ask. The callback holds this, so a Table has to stay where it
    // was built.
    explicit Table(peer::PeerRoomOptions o = options())
        : host(o, clock, [this](std::vector<peer::PeerPush> p) { take(p); }) {}

    // A fixed seed makes the deals repeatable. Robots take the empty seats after one second and
    // answer without thinking time; tests without robots set robotDelayMs to -1.
    static peer::PeerRoomOptions options() {
        peer::PeerRoomOptions o;
        o.seed = 42;
        o.robotDelayMs = 1000;
        o.robotThinkMs = 0;
        return o;
    }
    void take(const std::vector<peer::PeerPush>& pushes) {
        for (const peer::PeerPush& p : pushes) {
            inbox[p.guid].push_back(p);
            // Added together with the push, so index i in arrived belongs to index i in inbox.
            arrived[p.guid].push_back(clock.nowMs());
        }
    }
    // The pushes are put into the inboxes before the reply is returned, so a test can look at what
    // a request sent out right after it.
    peer::PeerRoomHost::Reply ask(const std::string& guid, const std::string& path, const Json& body) {
        auto o = host.request(guid, path, body);
        take(o.pushes);
        return o.reply;
    }
    // Pushes of one path the player received, oldest first.
    std::vector<Json> received(const std::string& guid, const std::string& path) const {
        std::vector<Json> out;
        // at() throws for a player that has received nothing, so that case leaves early with an
        // empty list.
        if (!inbox.count(guid)) return out;
        for (const auto& p : inbox.at(guid)) {
            if (p.path == path) out.push_back(p.body);
        }
        return out;
    }
    // Answers the player's newest offers until its inbox shows the round's end; false when it stalls.
    bool playRound(const std::string& guid, int code) {
        // Counted before the start, so the end of an earlier round is not taken for this one's.
        const std::size_t finishes = received(guid, "room.finish").size();
        // Each step either sends one answer or moves the clock by 100 ms; the bound turns a
        // stalled round into false and not an endless loop.
        for (int step = 0; step < 500; ++step) {
            if (received(guid, "room.finish").size() > finishes) return true;
            const std::vector<Json> observed = received(guid, "room.observe");
            std::optional<Json> answer;
            if (!observed.empty()) answer = roomtest::answerOf(observed.back()["room"], Json(std::stoll(guid)));
            // The last observe stays the newest until another arrives, so its offer is found again
            // at each step; the set keeps it from being sent twice.
            if (answer && answered.count(answer->value("id", 0)) == 0) {
                answered.insert(answer->value("id", 0));
                EXPECT_EQ(ask(guid, "room.make", {{"code", code}, {"decision", *answer}}).status, 0);
            } else {
                // Nothing to answer: the robots' turns and the host's delays need time to pass.
                clock.advance(100);
            }
        }
        return false;
    }

    ManualClock clock;
    peer::PeerRoomHost host;
    std::map<std::string, std::vector<peer::PeerPush>> inbox;
    std::map<std::string, std::vector<std::int64_t>> arrived;  // the clock's time of each push
    // Ids of the decisions already sent, one set for all players. An offer without an id counts as
    // 0, so a second one like it would be passed over.
    std::set<std::int64_t> answered;
};

// makeTime is in seconds: the trustee test below sees a seat taken over after ten.
Json config(int players, int rounds) {
    return {{"config", {{"maxPlayers", players}, {"totalRound", rounds}, {"makeTime", 10}}}};
}

int createRoom(Table& t, const std::string& guid, int players, int rounds) {
    const auto r = t.ask(guid, "room.create", config(players, rounds));
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return.
    EXPECT_EQ(r.status, 0) << r.error;
    return r.body["room"]["code"].get<int>();
}

// settleInfo is JSON held as text inside the push, so it needs a parse of its own.
Json settleInfoOf(const Json& finish) {
    return Json::parse(finish["room"]["finishInfo"]["settleInfo"].get<std::string>());
}

// One player and two robots. The steps build on each other: both rounds are played, then the ended
// room, its record and its replays are questioned in the same host.
TEST(PeerRoomHostTest, RobotsFillTheSeatsAndAPlayerPlaysEveryRoundToTheFinalResult) {
    Table t;
    const int code = createRoom(t, "10001", 3, 2);
    EXPECT_TRUE(t.received("10001", "room.sitDown").empty());
    // One millisecond short of robotDelayMs nobody has sat down; at 1000 ms both robots do.
    t.clock.advance(999);
    EXPECT_TRUE(t.received("10001", "room.sitDown").empty());
    t.clock.advance(1);
    EXPECT_EQ(t.received("10001", "room.sitDown").size(), 2u);
    EXPECT_TRUE(t.received("10001", "room.init").empty());  // the player is not ready yet

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The player has to be ready again for each round; the robots need no word from the test,
        // and the deal is there as soon as the request returns.
        ASSERT_EQ(t.ask("10001", "room.ready", {{"code", code}, {"ready", true}}).status, 0);
        const Json init = t.received("10001", "room.init").back()["room"];
        EXPECT_EQ(init["round"], round);
        for (const Json& p : init["players"]) {
            const bool own = p["guid"] == 10001;
            EXPECT_EQ(p["cards"].size(), 20u);
            // A card of 0 is one whose face is not shown, so nonzero faces have to appear exactly
            // in the player's own hand.
            for (const Json& c : p["cards"]) EXPECT_EQ(c.get<int>() != 0, own);  // other hands are hidden
        }
        ASSERT_TRUE(t.playRound("10001", code));
        const Json finish = t.received("10001", "room.finish").back();
        const Json settle = settleInfoOf(finish);
        ASSERT_EQ(settle["agentInfo"].size(), 3u);
        int sum = 0;
        for (const Json& a : settle["agentInfo"]) sum += a["settleInfo"]["scoreChange"].get<int>();
        EXPECT_EQ(sum, 0);
        // Only the last round ends in the big result and carries finalInfo; after the first one
        // the room goes back to waiting.
        const bool last = round == 2;
        EXPECT_EQ(finish["room"]["playingState"], last ? peer::PeerCodes::kBigResult : peer::PeerCodes::kWait);
        EXPECT_EQ(finish["room"].contains("finalInfo"), last);
    }
    const Json finalScores =
        Json::parse(t.received("10001", "room.finish").back()["room"]["finalInfo"]["scoreInfo"].get<std::string>());
    EXPECT_EQ(finalScores.size(), 3u);
    // The room's end ranks its players by final score, equal scores sharing a place.
    const Json finalRoom = t.received("10001", "room.finish").back()["room"];
    for (const Json& p : finalRoom["players"]) {
        int score = 0, higher = 0;
        for (const Json& line : finalScores)
            if (line["guid"] == p["guid"]) score = line["finalScore"].get<int>();
        // A rank is one more than the number of players with a higher score: 10, 10 and -20 give
        // 1, 1 and 3.
        for (const Json& line : finalScores) higher += line["finalScore"].get<int>() > score ? 1 : 0;
        EXPECT_EQ(p["rank"], 1 + higher) << p["guid"];
    }
    EXPECT_EQ(t.ask("10001", "room.getPlayingRooms", Json::object()).body["playingRooms"].size(), 0u);

    // The ended room still answers a late look at it, with its final scores; play it refuses.
    const auto late = t.ask("10001", "room.sync", {{"code", code}});
    ASSERT_EQ(late.status, 0);
    EXPECT_EQ(late.body["playingState"], peer::PeerCodes::kRoomEnd);
    ASSERT_EQ(late.body["players"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(late.body["players"][i]["score"], finalRoom["players"][i]["score"]);
    EXPECT_EQ(t.ask("10001", "room.sitDown", {{"code", code}}).body["room"]["code"], code);
    EXPECT_EQ(t.ask("10009", "room.sync", {{"code", code}}).status, 1000);  // not a member
    EXPECT_NE(t.ask("10001", "room.ready", {{"code", code}}).status, 0);

    // Each round was recorded with every hand open, from the deal to the settlement, and the
    // room's record lists the rounds with their replay ids.
    const Json record = t.received("10001", "room.finish").back()["room"]["recordId"];
    const auto rounds = t.ask("10001", "room.getRecordRounds", {{"recordId", record}});
    ASSERT_EQ(rounds.body["rounds"].size(), 2u);
    EXPECT_EQ(t.ask("10009", "room.getRecordRounds", {{"recordId", record}}).status, 1000);  // not a member
    for (int round = 1; round <= 2; ++round) {
        const Json& entry = rounds.body["rounds"][round - 1];
        EXPECT_EQ(entry["round"], round);
        EXPECT_EQ(entry["players"].size(), 3u);
        // dump() writes a numeric id as digits, so the replay is asked for by text here.
        const auto r = t.ask("10001", "room.getReplay", {{"replayId", entry["replayId"].dump()}});
        ASSERT_EQ(r.body["statusCode"], 0);
        const Json& steps = r.body["data"];
        ASSERT_GE(steps.size(), 3u);
        EXPECT_EQ(steps.front()["path"], "room.init");
        EXPECT_EQ(steps.back()["path"], "room.finish");
        for (const Json& p : steps.front()["data"]["room"]["players"]) {
            for (const Json& c : p["cards"]) EXPECT_NE(c.get<int>(), 0);
        }
    }
    EXPECT_EQ(t.ask("10001", "room.getReplay", {{"replayId", 1}}).body["statusCode"], 1);
}

TEST(PeerRoomHostTest, OneSeedPlaysTheSameRoundAgain) {
    // Each call builds a new host from the same options, so the two deals share nothing but the
    // seed 42 and the same requests.
    auto firstDeal = [] {
        Table t;
        const int code = createRoom(t, "10001", 2, 1);
        t.clock.advance(1000);
        t.ask("10001", "room.ready", {{"code", code}});
        return t.received("10001", "room.init").back()["room"]["players"];
    };
    EXPECT_EQ(firstDeal(), firstDeal());
}

// Two players of ours in one room, no robots.
struct TwoPlayers : ::testing::Test {
    // Leaves the room with its first round running: four rounds, two seats, both taken by logins
    // and both ready. No clock step is needed before the first offer.
    TwoPlayers()
        : t([] {
              auto o = Table::options();
              o.robotDelayMs = -1;
              return o;
          }()) {
        code = createRoom(t, "10001", 2, 4);
        EXPECT_EQ(t.ask("10002", "room.join", {{"code", code}}).status, 0);
        EXPECT_EQ(t.received("10001", "room.sitDown").size(), 1u);
        t.ask("10001", "room.ready", {{"code", code}});
        t.ask("10002", "room.ready", {{"code", code}});
    }
    // Needs an observe in the inbox, since back() on an empty list is undefined; the constructor's
    // two ready requests bring the first.
    Json lastObserve(const std::string& guid) { return t.received(guid, "room.observe").back()["room"]; }
    // A player with an offer it has not answered yet, and its answer.
    std::pair<std::string, Json> player() {
        for (const std::string g : {"10001", "10002"}) {
            auto a = roomtest::answerOf(lastObserve(g), Json(std::stoll(g)));
            if (a && !t.answered.count(a->value("id", 0))) {
                // Marked when handed out and not when sent, so a test has to keep the answer: the
                // next call passes this offer over. With no open offer the returned name is empty.
                t.answered.insert(a->value("id", 0));
                return {g, *a};
            }
        }
        return {};
    }
    Table t;
    int code = 0;
};

TEST_F(TwoPlayers, NoLeavingOnceTheRoomPlays) {
    EXPECT_EQ(t.ask("10002", "room.leave", {{"code", code}}).status, 1000);
    EXPECT_EQ(t.ask("10002", "room.ready", {{"code", code}}).status, 1000);
}

TEST_F(TwoPlayers, RefusesStaleForeignAndMalformedDecisions) {
    auto [who, play] = player();
    ASSERT_FALSE(who.empty());
    // The case without a card needs an offer that has one to lose, so the first turn must be a
    // card to play.
    ASSERT_EQ(play["type"], DT::PUTCARD);
    const std::string other = who == "10001" ? "10002" : "10001";
    // A decision that went through would show as another observe at the other player, so this
    // count must not move during the refusals.
    const std::size_t observes = t.received(other, "room.observe").size();

    Json noCard = play;
    noCard.erase("cards");
    Json wrongGuid = play;
    wrongGuid["guid"] = std::stoll(other);
    // Every row changes one thing about a request that would be accepted as it stands.
    const struct {
        const char* name;
        std::string guid;
        Json body;
    } refused[] = {
        {"the other player sends this player's offer", other, {{"code", code}, {"decision", play}}},
        {"an offer under the other player's guid", who, {{"code", code}, {"decision", wrongGuid}}},
        {"a play without a card", who, {{"code", code}, {"decision", noCard}}},
        {"no decision", who, {{"code", code}}},
        {"a decision that is no record", who, {{"code", code}, {"decision", "PUTCARD"}}},
        {"another room's code", who, {{"code", code + 1}, {"decision", play}}},
    };
    for (const auto& r : refused) {
        const auto reply = t.ask(r.guid, "room.make", r.body);
        EXPECT_EQ(reply.status, 1000) << r.name;
        EXPECT_FALSE(reply.error.empty()) << r.name;
    }
    EXPECT_EQ(t.received(other, "room.observe").size(), observes);  // nothing was applied

    // The untouched offer still goes through, so the refusals did not use it up.
    ASSERT_EQ(t.ask(who, "room.make", {{"code", code}, {"decision", play}}).status, 0);
    EXPECT_GT(t.received(other, "room.observe").size(), observes);
    // The same decision again belongs to a turn that is over.
    EXPECT_EQ(t.ask(who, "room.make", {{"code", code}, {"decision", play}}).status, 1000);
}

TEST_F(TwoPlayers, TrusteePlaysForASeatThatTimesOutUntilThePlayerTakesOver) {
    auto [who, play] = player();
    ASSERT_FALSE(who.empty());
    // The seat's ten seconds start once the client can have shown the decisions made before
    // the turn, half a second each.
    const Json turn = lastObserve(who);
    // With two decisions shown before the turn this is 1000 ms, and the seat would time out 11000
    // ms after the push.
    const std::int64_t shown = 500 * static_cast<std::int64_t>(turn["finalDecisions"].size());
    const std::int64_t pushedAt = t.arrived[who].back();
    EXPECT_EQ(turn["makeStartTime"], pushedAt + shown);
    // advance takes a span, so the time already gone since the push is taken off; the clock ends
    // one millisecond before the limit.
    t.clock.advance(static_cast<int>(pushedAt + shown + 9999 - t.clock.nowMs()));
    EXPECT_TRUE(t.received(who, "room.takenOver").empty());
    t.clock.advance(1);
    const auto taken = t.received(who, "room.takenOver");
    ASSERT_EQ(taken.size(), 1u);
    for (const Json& p : taken.back()["room"]["players"]) EXPECT_EQ(p["takenOver"], p["guid"] == std::stoll(who));
    // The robot answered in the seat's place: the offer is gone.
    EXPECT_NE(t.ask(who, "room.make", {{"code", code}, {"decision", play}}).status, 0);

    ASSERT_EQ(t.ask(who, "room.takeOver", {{"code", code}, {"takenOver", false}}).status, 0);
    // Seats are listed in the order of joining: 10001 made the room and comes first.
    EXPECT_EQ(t.received(who, "room.takenOver").back()["room"]["players"][who == "10001" ? 0 : 1]["takenOver"], false);
}

TEST_F(TwoPlayers, ComebackShowsOwnCardsOnlyAndAVoteEndsTheRoom) {
    const auto sync = t.ask("10002", "room.sync", {{"code", code}});
    ASSERT_EQ(sync.status, 0);
    EXPECT_EQ(sync.body["code"], code);
    // A player coming back must see its own faces and only zeros in the other hand.
    for (const Json& p : sync.body["players"]) {
        bool anyFace = false;
        for (const Json& c : p["cards"]) anyFace = anyFace || c.get<int>() != 0;
        EXPECT_EQ(anyFace, p["guid"] == 10002);
    }
    EXPECT_EQ(t.ask("10002", "room.getPlayingRooms", Json::object()).body["playingRooms"][0]["code"], code);
    EXPECT_EQ(t.ask("10003", "room.sync", {{"code", code}}).status, 1000);  // not a member

    // The proposal counts as the proponent's consent: with two players the other's agreement alone
    // ends the room.
    ASSERT_EQ(t.ask("10001", "room.dismiss", {{"code", code}}).status, 0);
    EXPECT_EQ(t.received("10002", "room.vote").back()["room"]["vote"]["proponent"], 10001);
    ASSERT_EQ(t.ask("10002", "room.vote", {{"code", code}, {"idea", peer::PeerCodes::kVoteAgree}}).status, 0);
    const Json finish = t.received("10002", "room.finish").back()["room"];
    EXPECT_EQ(finish["playingState"], peer::PeerCodes::kRoomOver);
    EXPECT_EQ(finish["dismiss"]["proponent"], 10001);
    EXPECT_TRUE(finish.contains("finalInfo"));
    EXPECT_EQ(t.ask("10002", "room.getPlayingRooms", Json::object()).body["playingRooms"].size(), 0u);
}

TEST_F(TwoPlayers, TwoPlayersOfOursPlayARoundAgainstEachOther) {
    const std::size_t finishes = t.received("10001", "room.finish").size();
    // No clock step here: with two logins and no robots, each answer has to bring the next offer
    // at once, to one of the two.
    for (int step = 0; step < 500 && t.received("10001", "room.finish").size() == finishes; ++step) {
        auto [who, answer] = player();
        ASSERT_FALSE(who.empty()) << "nobody has an offer at step " << step;
        ASSERT_EQ(t.ask(who, "room.make", {{"code", code}, {"decision", answer}}).status, 0);
    }
    ASSERT_GT(t.received("10001", "room.finish").size(), finishes);
    const Json a = t.received("10001", "room.finish").back()["room"];
    const Json b = t.received("10002", "room.finish").back()["room"];
    EXPECT_EQ(a["finishInfo"], b["finishInfo"]);
    EXPECT_EQ(a["playingState"], peer::PeerCodes::kWait);  // three rounds to go
    int total = 0;
    for (const Json& p : a["players"]) total += p["score"].get<int>();
    EXPECT_EQ(total, 0);
}

TEST_F(TwoPlayers, TellsTheOthersWhenAPlayerGoesOfflineAndComesBack) {
    t.host.setOffline("10002", true);
    t.host.setOffline("10002", true);  // no news, no push
    t.host.setOffline("10002", false);
    const auto pushes = t.received("10001", "room.offline");
    ASSERT_EQ(pushes.size(), 2u);
    // Entry 0 is the player whose state changed, although 10001 sits first in the room.
    EXPECT_EQ(pushes[0]["room"]["players"][0]["isOffline"], true);
    EXPECT_EQ(pushes[1]["room"]["players"][0]["isOffline"], false);
    EXPECT_TRUE(t.received("10002", "room.offline").empty());
}

TEST(PeerRoomHostTest, LeavingAWaitingRoom) {
    auto o = Table::options();
    o.robotDelayMs = -1;
    Table t(o);
    const int code = createRoom(t, "10001", 3, 1);
    ASSERT_EQ(t.ask("10002", "room.join", {{"code", code}}).status, 0);
    ASSERT_EQ(t.ask("10003", "room.join", {{"code", code}}).status, 0);
    EXPECT_EQ(t.ask("10004", "room.join", {{"code", code}}).status, 1132);  // full
    ASSERT_EQ(t.ask("10003", "room.leave", {{"code", code}}).status, 0);
    EXPECT_EQ(t.received("10001", "room.leave").back()["room"]["players"].size(), 2u);
    EXPECT_EQ(t.ask("10002", "room.dismiss", {{"code", code}}).status, 1000);  // only the owner
    // The owner's leave closes the room: the remaining player gets an empty player list, and a
    // later request for the code is refused.
    ASSERT_EQ(t.ask("10001", "room.leave", {{"code", code}}).status, 0);
    EXPECT_TRUE(t.received("10002", "room.leave").back()["room"]["players"].empty());
    EXPECT_EQ(t.ask("10002", "room.sitDown", {{"code", code}}).status, 1000);
    EXPECT_EQ(t.host.openRooms(), 0);
}

TEST(PeerRoomHostTest, RefusesBadRuleConfigurations) {
    Table t;
    const Json bad[] = {
        {{"config", {{"maxPlayers", 4}}}},
        {{"config", {{"maxPlayers", 1}}}},
        {{"config", {{"totalRound", 0}}}},
        {{"config", {{"makeTime", "ten"}}}},
        {{"config", {{"ziPai", {{"huCountLine", 99}}}}}},
        {{"config", {{"ziPai", {{"mingTangs", "all"}}}}}},
        {{"config", 3}},
        {{"config", {{"note", std::string(20000, 'x')}}}},  // past the bound of a configuration
    };
    // The same login sends them all, so one that was accepted would also show in the next lines:
    // openRooms must stay 0 and the valid request after it must find the login without a room.
    for (const Json& b : bad) EXPECT_EQ(t.ask("10001", "room.create", b).status, 1000) << b.dump();
    EXPECT_EQ(t.host.openRooms(), 0);
    const auto r = t.ask("10001", "room.create", {{"config", {{"maxPlayers", 2}, {"ziPai", {{"huCountLine", 15}}}}}});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.body["room"]["config"]["ziPai"]["huCountLine"], 15);
    EXPECT_EQ(t.ask("10001", "room.create", config(3, 1)).status, 1000);  // already in a room
}

// The room's configuration comes back as its creator sent it: its template and every rule
// chosen, with the members the rounds use as the host checked them.
TEST(PeerRoomHostTest, TheRoomKeepsTheSentConfiguration) {
    Table t;
    // templateId, extraCostAmount and xing come back as sent, the game is replaced by phz, and the
    // round count, which is not sent, is filled in as 8.
    const auto r = t.ask("10001", "room.create",
                         {{"config",
                           {{"templateId", "t-phz2"},
                            {"maxPlayers", 2},
                            {"extraCostAmount", 1},
                            {"game", "other"},
                            {"ziPai", {{"huCountLine", 15}, {"xing", 2}}}}}});
    ASSERT_EQ(r.status, 0);
    const Json& config = r.body["room"]["config"];
    EXPECT_EQ(config["templateId"], "t-phz2");
    EXPECT_EQ(config["extraCostAmount"], 1);
    EXPECT_EQ(config["game"], "phz") << "the host's own";
    EXPECT_EQ(config["ziPai"]["huCountLine"], 15);
    EXPECT_EQ(config["ziPai"]["xing"], 2);
    EXPECT_EQ(config["totalRound"], 8) << "the checked default";
}

}  // namespace

namespace {

// What the lobby asks of a waiting room: kicks by the creator alone, the room's rule template,
// the players' locations told to the room, emoji limits and the answers for a room that is gone.
TEST(PeerRoomHostTest, TheWaitingRoomsLobbyRequests) {
    auto o = Table::options();
    // Robots are off, as the test moves the clock and needs the seats for its own players.
    o.robotDelayMs = -1;
    Table t(o);
    const int code = createRoom(t, "10001", 3, 2);
    ASSERT_EQ(t.ask("10002", "room.join", {{"code", code}}).status, 0);
    ASSERT_EQ(t.ask("10003", "room.join", {{"code", code}}).status, 0);
    EXPECT_EQ(t.ask("10009", "room.join", {{"code", 999999}}).status, 1136);

    // The rule template of the room, by the id its configuration carries.
    const auto created = t.ask("10001", "room.sync", {{"code", code}});
    const Json templateId = created.body["config"]["templateId"];
    const auto templates = t.ask("10002", "room.getConfigTemplates", {{"templateIds", {templateId, "unknown"}}});
    ASSERT_EQ(templates.body["templates"].size(), 1u);
    // The name comes from the room's settings, three players and two rounds.
    EXPECT_EQ(templates.body["templates"][0]["name"], "3人2局");

    // A fix is told to the room a moment later, cut to the known fields.
    ASSERT_EQ(t.ask("10002", "player.setUserLocation",
                    {{"location", {{"city", "长沙"}, {"longitude", 112.9}, {"latitude", 28.2}, {"extra", "x"}}}})
                  .status,
              0);
    EXPECT_TRUE(t.received("10001", "room.location").empty());
    t.clock.advance(500);
    const auto located = t.received("10001", "room.location");
    ASSERT_EQ(located.size(), 1u);
    EXPECT_EQ(located[0]["room"]["players"][0]["location"]["city"], "长沙");
    EXPECT_FALSE(located[0]["room"]["players"][0]["location"].contains("extra"));

    // Only the table's own emojis, and only at a player of the room.
    EXPECT_EQ(t.ask("10001", "room.sync", {{"code", code}}).body["config"]["emojis"].size(), 8u);
    // With eight emojis the ids 0 and 9 lie just outside 1 to 8; 10009 is no player of the room.
    for (const Json& refused : {Json{{"code", code}, {"id", 0}}, Json{{"code", code}, {"id", 9}},
                                Json{{"code", code}, {"id", 1}, {"receiver", 10009}}}) {
        EXPECT_EQ(t.ask("10002", "room.sendEmoji", refused).status, 1142) << refused.dump();
    }
    ASSERT_EQ(t.ask("10002", "room.sendEmoji", {{"code", code}, {"id", 1}, {"receiver", 10003}}).status, 0);
    EXPECT_EQ(t.received("10001", "room.emoji").back()["receiver"], 10003) << "the room hears it";
    // A second later another emoji passes; one sent at the same moment as the last is refused as
    // too soon, with a status of its own.
    t.clock.advance(1000);
    EXPECT_EQ(t.ask("10002", "room.sendEmoji", {{"code", code}, {"id", 3}}).status, 0);
    EXPECT_EQ(t.ask("10002", "room.sendEmoji", {{"code", code}, {"id", 3}}).status, 1143);

    // The creator is known by the login: a body naming the creator does not make one.
    EXPECT_EQ(t.ask("10002", "room.kick", {{"code", code}, {"guid", "10003"}}).status, 1000);
    ASSERT_EQ(t.ask("10001", "room.kick", {{"code", code}, {"guid", 10003}}).status, 0);
    EXPECT_EQ(t.received("10003", "room.leave").back()["room"]["players"].size(), 2u) << "the kicked hear it";
    EXPECT_EQ(t.received("10002", "room.leave").back()["room"]["players"].size(), 2u);

    // The own leave's reply carries no room; a second one finds none.
    const auto left = t.ask("10002", "room.leave", {{"code", code}});
    ASSERT_EQ(left.status, 0);
    EXPECT_FALSE(left.body.contains("room"));
    EXPECT_EQ(t.ask("10002", "room.leave", {{"code", code}}).status, 1136);
}

}  // namespace

namespace {

// With a finish delay the round's last decisions go out first and its end follows that much
// later, once; a request in between neither ends the round again nor starts another.
TEST(PeerRoomHostTest, TheRoundsEndFollowsItsLastDecisionsAfterTheFinishDelay) {
    peer::PeerRoomOptions o = Table::options();
    o.finishDelayMs = 1500;
    Table t(o);
    const int code = createRoom(t, "10001", 2, 1);
    t.clock.advance(1000);
    ASSERT_EQ(t.ask("10001", "room.ready", {{"code", code}, {"ready", true}}).status, 0);
    // playRound steps the clock in spans of 100 ms until the end is seen, so the finish delay
    // passes inside it.
    ASSERT_TRUE(t.playRound("10001", code));
    const auto& pushes = t.inbox["10001"];
    // The clients are given time to show the last decisions, 0.5 s each, before the end.
    const std::int64_t showMs =
        500 * static_cast<std::int64_t>(t.received("10001", "room.make").back()["room"]["finalDecisions"].size());
    // showMs for two last decisions is 1000, so the end may come no sooner than 2500 ms after
    // them.
    std::int64_t lastMake = -1, finish = -1;
    int finishes = 0;
    for (std::size_t i = 0; i < pushes.size(); ++i) {
        // Overwritten by each further make, so at the finish it holds the time of the latest one.
        if (pushes[i].path == "room.make") lastMake = t.arrived["10001"][i];
        if (pushes[i].path == "room.finish") {
            finish = t.arrived["10001"][i];
            ++finishes;
            EXPECT_GE(finish - lastMake, 1500 + showMs) << "the end waited after the last decisions";
        }
    }
    EXPECT_EQ(finishes, 1);
    // With no make at all lastMake would stay -1 and the check in the loop would hold for nothing.
    EXPECT_GE(lastMake, 0);

    // The last decisions name the seat that ended the round, or a client would not show them.
    const Json made = t.received("10001", "room.make").back()["room"];
    ASSERT_FALSE(made.value("finalDecisions", Json::array()).empty());
    const Json& last = made["finalDecisions"].back();
    ASSERT_TRUE(made.contains("playingGuid"));
    // A guid may come as text or as a number; dump() on text would add quotes, so only numbers go
    // through it.
    auto text = [](const Json& g) { return g.is_string() ? g.get<std::string>() : g.dump(); };
    EXPECT_EQ(text(made["playingGuid"]), text(last["guid"]));
}

TEST(PeerRoomHostTest, TheFinishDelayIsReadFromTheRoomOptions) {
    peer::PeerRoomOptions o;
    EXPECT_TRUE(peer::PeerRoomHost::readOptions({{"finishDelayMs", 800}}, o));
    EXPECT_EQ(o.finishDelayMs, 800);
    std::string error;
    // A negative delay is refused, and the reason goes into error where one is passed.
    EXPECT_FALSE(peer::PeerRoomHost::readOptions({{"finishDelayMs", -1}}, o, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

namespace {

// The record list answers from the rooms the host ran, for the day the lobby asks about.
TEST(PeerRoomHostTest, RecordsOfTheQueriedDayComeFromTheRoomsPlayed) {
    Table t;
    const int code = createRoom(t, "10001", 2, 1);
    t.clock.advance(1000);
    ASSERT_EQ(t.ask("10001", "room.ready", {{"code", code}, {"ready", true}}).status, 0);
    ASSERT_TRUE(t.playRound("10001", code));
    const std::int64_t now = t.clock.nowMs();
    constexpr std::int64_t kDay = 24 * 3600 * 1000;
    // Midnight UTC of the day the round ended on. The test clock starts at 1700000000000, which is
    // 80000 s into its day, so dayStart is 1699920000000 if the round ends within the remaining
    // 6400 s.
    const std::int64_t dayStart = now - now % kDay;
    // The end is the day's last millisecond, so neighbouring days share no moment.
    auto day = [](std::int64_t start) { return Json{{"startTime", start}, {"endTime", start + kDay - 1}}; };
    // Takes the body by value, so filters are added to a copy.
    auto with = [](Json body, const Json& more) {
        body.update(more);
        return body;
    };

    const auto today = t.ask("10001", "room.getRecords", day(dayStart));
    ASSERT_EQ(today.status, 0);
    ASSERT_EQ(today.body["records"].size(), 1u);
    EXPECT_EQ(today.body["totalCount"], 1);
    const Json& record = today.body["records"][0];
    // The record holds the code as text, and that same text serves as recordId below.
    EXPECT_EQ(record["code"], std::to_string(code));
    EXPECT_EQ(record["players"].size(), 2u);
    ASSERT_EQ(record["rounds"].size(), 1u);
    const Json& round = record["rounds"][0];
    EXPECT_GE(round["endTime"].get<std::int64_t>(), dayStart);
    // The round's replay and the record's rounds answer the record's detail screens.
    EXPECT_EQ(t.ask("10001", "room.getReplay", {{"replayId", round["replayId"].dump()}}).body["statusCode"], 0);
    EXPECT_EQ(t.ask("10001", "room.getRecordRounds", {{"recordId", record["code"]}}).body["rounds"].size(), 1u);

    // Each row starts from the request that finds the one record and changes, adds or drops one
    // thing; a filter that fits keeps it, and one that does not leaves an empty list with status
    // 0.
    const struct {
        const char* name;
        std::string guid;
        Json body;
        std::size_t found;
    } cases[] = {
        {"the day before", "10001", day(dayStart - kDay), 0},
        {"the day after", "10001", day(dayStart + kDay), 0},
        {"another player", "10002", day(dayStart), 0},
        {"the room's code", "10001", with(day(dayStart), {{"code", code}}), 1},
        {"another code", "10001", with(day(dayStart), {{"code", code + 1}}), 0},
        {"the round's replay id", "10001", with(day(dayStart), {{"replayId", round["replayId"]}}), 1},
        {"another game", "10001", with(day(dayStart), {{"games", {"pdk"}}}), 0},
        {"the game", "10001", with(day(dayStart), {{"games", {"tosk", "phz"}}}), 1},
        {"past the page", "10001", with(day(dayStart), {{"skip", 1}}), 0},
        {"no day", "10001", Json::object(), 0},
    };
    for (const auto& c : cases) {
        const auto r = t.ask(c.guid, "room.getRecords", c.body);
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.body["records"].size(), c.found) << c.name;
    }
}

}  // namespace
