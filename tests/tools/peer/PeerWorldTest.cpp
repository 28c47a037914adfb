// The peer as a world of players over the real stream: every request is answered, a login is
// the player it names and nobody else, a field of the wrong type is refused without ending the
// stream, two of our players play one room against each other seeing only their own hands, and
// a replay is shown only to a player of its round once it ended.
#include <atomic>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peer/PeerReplayStore.h"
#include "peer/PeerRoomJson.h"
#include "peer/PeerServer.h"
#include "tools/peer/RoomAnswers.h"
#include "tools/peer/StreamPlayer.h"

namespace {

using peer::Json;
using roomtest::StreamPlayer;

peer::PeerOptions twoPlayerRooms() {
    peer::PeerOptions o;
    o.roomFlags = {{"seed", 5}, {"robotDelayMs", -1}, {"robotThinkMs", 0}};
    return o;
}

// A login by account; the player's guid.
std::string logIn(StreamPlayer& p, const std::string& account) {
    // The password is made from the account name, so repeated logins of one account agree.
    const Json r = p.ask("auth.authAccount", {{"userName", account}, {"password", "pw-" + account}});
    // A reply without "result" reads as -1 and fails too.
    EXPECT_EQ(r.value("result", -1), 0) << r.dump();
    return r["userInfo"].value("guid", "");
}

TEST(PeerWorldTest, ARequestNoRuleKnowsGetsAnErrorAndTheStreamServesTheNextOne) {
    peer::PeerServer server;
    ASSERT_TRUE(server.start());
    StreamPlayer p(server.target());
    int status = 0;
    const Json reply = p.ask("mall.noSuchThing", {{"a", 1}}, &status);
    EXPECT_NE(status, 0);
    // The status stands both on the frame and in the body, and the two must be the same.
    EXPECT_EQ(reply.value("statusCode", 0), status);
    EXPECT_FALSE(reply.value("error", "").empty());
    EXPECT_EQ(server.unansweredCount(), 1);
    // A login on the same stream shows that the error did not end it.
    EXPECT_FALSE(logIn(p, "robot1").empty());
}

TEST(PeerWorldTest, EachLoginIsItsOwnPlayerAndOnlyItsOwn) {
    peer::PeerServer server;
    // Binds the login of account robot7 to a fixed guid; the other accounts get theirs from the
    // server.
    ASSERT_TRUE(server.addScenario(Json::parse(
        R"({"players": [{"login": "account:robot7", "guid": "10001", "code": 610001, "nickName": "demo"}]})")));
    ASSERT_TRUE(server.start());
    StreamPlayer a(server.target()), b(server.target()), c(server.target());
    // The first login of an account is taken with the password it brings, and that password counts
    // from then on: "x" works again below, while "z" is refused.
    const Json first = a.ask("auth.authAccount", {{"userName", "robot1"}, {"password", "x"}});
    const Json second = b.ask("auth.authAccount", {{"userName", "robot2"}, {"password", "y"}});
    ASSERT_EQ(first["result"], 0);
    ASSERT_EQ(second["result"], 0);
    for (const char* key : {"guid", "code", "nickName"})
        EXPECT_NE(first["userInfo"][key], second["userInfo"][key]) << key;

    // One login attempt and its expected outcome. An empty `guid` means a refusal, which must not
    // carry a userInfo either.
    struct Case {
        const char* name;
        const char* path;
        Json body;
        std::optional<std::string> guid;  // the player it logs in as; nothing: refused
    };
    const std::string one = first["userInfo"]["guid"];
    const std::string token = first["token"];
    // The order matters. The token of the first login still works in the second case, after a
    // wrong password was tried. The later login with "x" replaces it, so the same token is refused
    // in the case after that.
    const std::vector<Case> cases = {
        {"the account with another password", "auth.authAccount", {{"userName", "robot1"}, {"password", "z"}}, {}},
        {"the account's token", "auth.authToken", {{"token", token}, {"guid", one}}, one},
        {"the token under another player's id",
         "auth.authToken",
         {{"token", token}, {"guid", second["userInfo"]["guid"]}},
         {}},
        {"the same account again", "auth.authAccount", {{"userName", "robot1"}, {"password", "x"}}, one},
        {"the token an account's newer login replaced", "auth.authToken", {{"token", token}}, {}},
        {"a token never given", "auth.authToken", {{"token", "0123456789abcdef0123456789abcdef"}}, {}},
        {"a bare player id", "auth.authByGuid", {{"guid", one}}, {}},
        {"a fixed player", "auth.authAccount", {{"userName", "robot7"}, {"password", "p"}}, "10001"},
        {"a phone with a bad code", "auth.authPhone", {{"phone", "13800000000"}, {"msgCode", "12"}}, {}},
    };
    // All cases go over the one stream `c`, so a refused login must leave it able to try the next.
    for (const Case& k : cases) {
        const Json r = c.ask(k.path, k.body);
        ASSERT_TRUE(r.is_object()) << k.name << ": " << r.dump();
        if (k.guid) {
            EXPECT_EQ(r.value("result", -1), 0) << k.name;
            EXPECT_EQ(r.value("userInfo", Json::object()).value("guid", ""), *k.guid) << k.name;
        } else {
            // A missing "result" reads as 0 here and fails the check, so a refusal has to be
            // stated.
            EXPECT_NE(r.value("result", 0), 0) << k.name;
            EXPECT_FALSE(r.contains("userInfo")) << k.name;
        }
    }
}

TEST(PeerWorldTest, AStreamWithoutALoginIsNoLoggedInPlayer) {
    peer::PeerServer server(twoPlayerRooms());
    ASSERT_TRUE(server.addScenario(Json::parse(R"({"players": [{"login": "account:robot7", "guid": "10001"}]})")));
    ASSERT_TRUE(server.start());
    // The guest's stream opens first, as the server's first session.
    StreamPlayer guest(server.target());
    // Waiting for a reply makes sure that the server has taken up the guest's session before the
    // owner connects. The path itself does not matter.
    guest.ask("no.rule", Json::object());
    StreamPlayer owner(server.target());
    ASSERT_EQ(logIn(owner, "robot7"), "10001");
    const int code = owner.ask("room.create", {{"config", {{"maxPlayers", 2}}}})["room"]["code"];
    // The guest knows the right code, so the refusals come from who is asking and not from an
    // unknown room.
    EXPECT_NE(guest.ask("room.dismiss", {{"code", code}})["statusCode"], 0);
    EXPECT_NE(guest.ask("room.sync", {{"code", code}})["statusCode"], 0);
    EXPECT_EQ(owner.ask("room.sync", {{"code", code}})["statusCode"], 0) << "the room is still there";
}

TEST(PeerWorldTest, AMatchOnTheLoggedInPlayerAnswersOnlyThatPlayersOwnRequest) {
    peer::PeerServer server;
    // The first rule applies only if the uid in the body equals the guid of the player logged in
    // on the stream, for which "$guid" stands. The second has no condition and takes the rest, so
    // "done" tells which rule answered.
    ASSERT_TRUE(server.addScenario(Json::parse(R"({"rules": [
      {"path": "item.itemRecycle", "match": {"userInfo": {"uid": "$guid"}}, "reply": {"body": {"done": 1}}},
      {"path": "item.itemRecycle", "reply": {"body": {"done": 0}}}]})")));
    ASSERT_TRUE(server.start());
    StreamPlayer a(server.target()), b(server.target()), nobody(server.target());
    const std::string ga = logIn(a, "robot1");
    logIn(b, "robot2");
    EXPECT_EQ(a.ask("item.itemRecycle", {{"userInfo", {{"uid", ga}}}})["done"], 1);
    EXPECT_EQ(b.ask("item.itemRecycle", {{"userInfo", {{"uid", ga}}}})["done"], 0) << "another player's id";
    // The body is the same one that gave 1 for its own player.
    EXPECT_EQ(nobody.ask("item.itemRecycle", {{"userInfo", {{"uid", ga}}}})["done"], 0) << "no login";
}

TEST(PeerWorldTest, AFieldOfTheWrongTypeIsRefusedAndTheStreamReadsOn) {
    peer::PeerServer server(twoPlayerRooms());
    ASSERT_TRUE(server.start());
    StreamPlayer p(server.target());
    logIn(p, "robot1");
    const Json room = p.ask("room.create", {{"config", {{"maxPlayers", 2}, {"totalRound", 1}}}});
    const int code = room["room"]["code"];
    // Each body has a value of the wrong type where the handler expects a number, a flag, a text
    // or a record. The code is right in the room requests that carry one, apart from the join,
    // where it is wrapped in a list.
    const std::vector<std::pair<std::string, Json>> cases = {
        {"room.ready", {{"code", code}, {"ready", "yes"}}},
        {"room.takeOver", {{"code", code}, {"takenOver", "yes"}}},
        {"room.vote", {{"code", code}, {"idea", "x"}}},
        {"room.make", {{"code", code}, {"decision", {{"type", "x"}, {"cards", "1"}}}}},
        {"room.sendEmoji", {{"code", code}, {"id", {{"x", 1}}}, {"receiver", Json::array()}}},
        {"room.getReplay", {{"replayId", Json::array()}}},
        {"room.getConfigTemplates", {{"templateIds", "t"}}},
        {"player.setUserLocation", {{"location", {{"city", 5}, {"latitude", "north"}}}}},
        {"auth.authAccount", {{"userName", 5}, {"password", true}}},
        {"auth.authToken", {{"token", 7}}},
        {"room.create", {{"config", "three players"}}},
        {"room.join", {{"code", Json::array({code})}}},
    };
    for (const auto& [path, body] : cases) {
        int status = 0;
        const Json r = p.ask(path, body, &status);
        // A refusal may show in three places: the frame's status, "statusCode", or "result", which
        // the login replies use. Missing fields read as 0, so a plain success is not taken for a
        // refusal.
        const bool refused = status != 0 || r.value("statusCode", 0) != 0 || r.value("result", 0) != 0;
        EXPECT_TRUE(refused) << path << " " << body.dump() << " -> " << r.dump();
        // The stream still serves: the room is there as before.
        const Json sync = p.ask("room.sync", {{"code", code}});
        // After the two bad logins this also shows that the stream keeps its player, since a
        // stream without a login may not sync the room.
        EXPECT_EQ(sync.value("statusCode", -1), 0) << "after " << path;
    }
}

// What one player of the two-player room saw and did while the round ran.
struct Seat {
    std::string guid;
    // Guards the check on the cards: had the other's entry never been found, `sawOthersCards`
    // would stay false and prove nothing.
    bool sawOthersEntry = false;
    bool sawOthersCards = false;
    bool finished = false;
    int pushes = 0;
    int refused = 0;  // replies with a status other than 0
};

// Whether the room record shows the other player's hand: any card of its entry that is not 0.
bool showsCards(const Json& room, const Json& other, bool& sawEntry) {
    // ownEntry finds the entry of whichever player it is given; here that is the other one.
    const Json* entry = roomtest::ownEntry(room, other);
    // Leaves `sawEntry` alone, so it turns true only for an entry that really has a "cards" list.
    // It is never set back to false.
    if (!entry || !entry->contains("cards")) return false;
    sawEntry = true;
    for (const Json& c : (*entry)["cards"])
        if (c != 0) return true;
    return false;
}

// Answers every offer pushed to the player until the room's end; `onOffer` sees each offer.
void playRound(StreamPlayer& p, int code, Seat& seat, const std::string& other,
               const std::function<void(const Json&)>& onOffer) {
    ConnectResponse in;
    // Ends with the round or with the stream. StreamPlayer's deadline of 60 seconds makes Read
    // fail if the round hangs, and `finished` then stays false for the test to catch.
    while (!seat.finished && p.stream->Read(&in)) {
        // Only replies carry a request id; pushes have none.
        if (!in.requestid().empty()) {
            seat.refused += in.statuscode() != 0 ? 1 : 0;
            continue;
        }
        // Parsing without exceptions gives a discarded value for bad text. It contains no "room",
        // so the next line skips it.
        const Json body = Json::parse(in.json(), nullptr, false);
        if (!body.contains("room")) continue;
        ++seat.pushes;
        // Must come before the look at the cards, since the open hands of the result would count
        // as a leak.
        if (in.path() == "room.finish") {
            // The result shows every hand: the round is over.
            seat.finished = true;
            continue;
        }
        const bool shown = showsCards(body["room"], peer::PeerRoomJson::guid(other), seat.sawOthersEntry);
        seat.sawOthersCards = seat.sawOthersCards || shown;
        if (auto answer = roomtest::answerOf(body["room"], peer::PeerRoomJson::guid(seat.guid))) {
            // Runs before the player's own answer goes out, so a caller can use the offer while it
            // is still open.
            onOffer(*answer);
            // Sent without waiting for the reply. `ask` would skip the pushes that arrive before
            // it, and with them the next offers; the reply is counted at the top of the loop
            // instead.
            p.send("room.make", {{"code", code}, {"decision", *answer}});
        }
    }
}

TEST(PeerWorldTest, TwoPlayersOfOursPlayARoundEachSeeingOnlyTheirOwnHand) {
    peer::PeerServer server(twoPlayerRooms());
    ASSERT_TRUE(server.start());
    StreamPlayer a(server.target()), b(server.target()), stranger(server.target());
    Seat sa{logIn(a, "robot1")}, sb{logIn(b, "robot2")};
    logIn(stranger, "robot3");
    // A single round, so room.finish is the end of play for both.
    const int code = a.ask("room.create", {{"config", {{"maxPlayers", 2}, {"totalRound", 1}}}})["room"]["code"];
    ASSERT_EQ(b.ask("room.join", {{"code", code}})["statusCode"], 0);

    // Nobody acts for a room that is not theirs, nor for its owner.
    EXPECT_NE(stranger.ask("room.ready", {{"code", code}})["statusCode"], 0);
    EXPECT_NE(stranger.ask("room.dismiss", {{"code", code}})["statusCode"], 0);
    EXPECT_NE(b.ask("room.dismiss", {{"code", code}})["statusCode"], 0) << "only the owner closes a waiting room";
    EXPECT_NE(b.ask("room.kick", {{"code", code}, {"guid", sa.guid}})["statusCode"], 0);

    // Still safe to wait for a reply here: B is not ready, so no offer can be skipped on the way.
    ASSERT_EQ(a.ask("room.ready", {{"code", code}})["statusCode"], 0);
    // B's ready names A: it readies B, the sender, and so starts the round.
    std::mutex m;
    std::optional<Json> offerOfA;
    std::atomic<int> actedForA{0};
    std::thread ta([&] {
        playRound(a, code, sa, sb.guid, [&](const Json& d) {
            std::lock_guard lock(m);
            // Keeps the first offer only; later ones would change what B sends.
            if (!offerOfA) offerOfA = d;
        });
    });
    // Sent and not asked, so that playRound gets to see the first pushes of the round. Its reply
    // counts towards `sb.refused` if it is an error.
    b.send("room.ready", {{"code", code}, {"guid", sa.guid}});
    std::thread tb([&] {
        playRound(b, code, sb, sa.guid, [&](const Json&) {
            std::lock_guard lock(m);
            // Counts only once A's offer is known, and sends only when the count was 0. Later
            // offers to B raise it further but send nothing more.
            if (offerOfA && actedForA++ == 0) b.send("room.make", {{"code", code}, {"decision", *offerOfA}});
        });
    });
    // The threads use this function's locals by reference, so both must end before anything is
    // checked.
    ta.join();
    tb.join();
    EXPECT_TRUE(sa.finished);
    EXPECT_TRUE(sb.finished);
    EXPECT_GT(sa.pushes, 2);
    EXPECT_TRUE(sa.sawOthersEntry && sb.sawOthersEntry);
    EXPECT_FALSE(sa.sawOthersCards);
    EXPECT_FALSE(sb.sawOthersCards);

    // B sent A's own offer once: refused, and A's own answer to it taken.
    EXPECT_GT(actedForA.load(), 0) << "B never had A's offer to send";
    // Exactly one: the ready that named A and all of B's own answers were accepted.
    EXPECT_EQ(sb.refused, 1);
    EXPECT_EQ(sa.refused, 0);

    // The ended round's replay: its players see it, a stranger does not.
    const Json rounds = a.ask("room.getRecordRounds", {{"recordId", code}});
    ASSERT_EQ(rounds["rounds"].size(), 1u);
    const Json id = rounds["rounds"][0]["replayId"];
    EXPECT_GE(id.get<std::int64_t>(), peer::PeerReplayStore::kFirstId);
    EXPECT_FALSE(a.ask("room.getReplay", {{"replayId", id}})["data"].empty());
    // The id is sent as text here and as a number above; both are accepted.
    EXPECT_FALSE(b.ask("room.getReplay", {{"replayId", id.dump()}})["data"].empty());
    const Json refused = stranger.ask("room.getReplay", {{"replayId", id}});
    EXPECT_NE(refused["statusCode"], 0);
    EXPECT_TRUE(refused["data"].empty());
}

TEST(PeerWorldTest, AReplayShowsOnlyOnceItsRoundEndedAndOnlyToItsPlayers) {
    // Keeps at most 2 ended recordings and at most 1 MiB of them.
    peer::PeerReplayStore store(2, 1u << 20);
    const std::int64_t live = store.begin({"1", "2"});
    store.add(live, "room.init", {{"room", {{"cards", {1, 2, 3}}}}}, 1);
    store.add(live, "room.make", {{"room", {{"code", 7}}}}, 2);
    // Player "1" belongs to the round, so it is the round still running that closes the recording.
    EXPECT_FALSE(store.stepsFor(live, "1")) << "a round in play";
    EXPECT_EQ(store.steps(live)->size(), 2u) << "the peer's own checks see it";
    store.end(live);
    const std::optional<Json> kept = store.stepsFor(live, "1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, Json::parse(R"([{"path":"room.init","data":{"room":{"cards":[1,2,3]}},"time":1},
                                     {"path":"room.make","data":{"room":{"code":7}},"time":2}])"))
        << "the steps come back as they were added";
    EXPECT_FALSE(store.stepsFor(live, "3")) << "a stranger";

    // Ids tell nothing of each other, and the oldest ended recordings go past the bound.
    const std::int64_t next = store.begin({"1"});
    // Two recordings begun one after the other do not get neighbouring ids.
    EXPECT_NE(next, live + 1);
    EXPECT_GE(next, peer::PeerReplayStore::kFirstId);
    EXPECT_LE(next, peer::PeerReplayStore::kLastId);
    store.end(next);
    const std::int64_t third = store.begin({"1"});
    // This is the third ended recording against a bound of 2, so the oldest, `live`, has to go.
    store.end(third);
    // The same player could read it above, so it is gone and not merely closed to them.
    EXPECT_FALSE(store.stepsFor(live, "1"));
    EXPECT_TRUE(store.stepsFor(third, "1"));

    // With room for 100 recordings, only the 64 bytes can be the limit that acts.
    peer::PeerReplayStore small(100, 64);
    const std::int64_t big = small.begin({"1"});
    // Text that deflates to no less than its size.
    std::string noise(400, ' ');
    // A fixed seed gives the same letters on every run. A random letter out of 26 carries about
    // 4.7 bits, so 400 of them take some 235 bytes even when packed well, far over the bound.
    std::mt19937 random(7);
    for (char& c : noise) c = static_cast<char>('a' + random() % 26);
    small.add(big, "room.init", {{"text", noise}}, 1);
    small.end(big);
    // The bound holds even for a single recording that is too big by itself; it is not kept just
    // for being the newest.
    EXPECT_LE(small.endedBytes(), 64u) << "a byte bound as well as a count";
}

}  // namespace
