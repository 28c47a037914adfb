#include <fstream>

#include "BuildPaths.h"
#include "RoundTestBed.h"
#include "phz/round/controller/PHZReplayController.h"
#include "phz/round/model/PHZPlayerData.h"

namespace {

namespace E = phz::eventIdx;

Json recordedPushes() {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/round_two.json");
    return Json::parse(file)["rules"][1]["recording"]["pushes"];
}

Json step(const std::string& path, Json data, long long time) {
    return {{"path", path}, {"data", std::move(data)}, {"time", time}};
}

// Everything the round left in the records: each seat's desk groups, discards and hand.
Json finalRecords(const phz::PHZGameData& data) {
    Json out = Json::object();
    for (const auto& player : data.getPlayers()) {
        const phz::PHZCardSetData& cards = *player->getCardSetData();
        Json desk = Json::array();
        for (const auto& group : cards.getShowCardList()) desk.push_back(group.getCardList());
        out[player->getGUid()] = {
            {"desk", desk}, {"discards", cards.getDiscardList()}, {"hand", cards.getOriginalCards()}};
    }
    return out;
}

class ReplayTest : public RoundTestBed {
protected:
    phz::PHZReplayController& replay() { return *ns().replayCtl; }
    void start(const Json& steps, Json next = nullptr, Json previous = nullptr) {
        EventUtils::dispatchEvent(E::EVENT_REPLAY,
                                  {{"data", {{"data", steps}}}, {"nextReplay", next}, {"preReplay", previous}});
    }
    // The virtual times at which the pointer moved, from the start.
    std::vector<double> stepTimes(double seconds) {
        std::vector<double> out;
        std::size_t seen = replay().getReplayData()->getPointer();
        const double start = clock_;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            advance(1.0 / 60);
            const std::size_t now = replay().getReplayData()->getPointer();
            if (now != seen) out.push_back(clock_ - start);
            seen = now;
        }
        return out;
    }
};

TEST_F(ReplayTest, GapsFollowTheRecordingCappedAndScaledWithTheSpeed) {
    const Json pushes = recordedPushes();
    const long long t = 1'700'000'000'000;
    // init; observe 0.5 s later (the table gets 5 s); gaps of 1.2 s, 10 s, an emoji that is
    // skipped but keeps its gap, a broken record and a step of an unknown path.
    const Json steps =
        Json::array({step("room.init", pushes[0]["body"], t), step("room.observe", pushes[1]["body"], t + 500),
                     step("room.make", pushes[2]["body"], t + 1700), step("room.emoji", {{"id", 1}}, t + 11700),
                     step("room.make", {{"room", 42}}, t + 12900), Json("not a step"),
                     step("room.nothing", Json::object(), t + 14000)});
    start(steps);
    ASSERT_TRUE(waitForTable());
    EXPECT_TRUE(data().getIsReplay());
    const std::vector<double> at = stepTimes(20);
    const std::vector<double> expected = {5.0, 6.2, 9.2, 10.4, 10.4, 10.4};
    ASSERT_EQ(at.size(), expected.size());
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], expected[i], 0.05) << "step " << i + 2;
    EXPECT_FALSE(replay().getIsPlay()) << "the end pauses the replay";
}

TEST_F(ReplayTest, SpeedTurnsAndPreviousAndNextAtTheEnds) {
    record(E::EVENT_REPLAY_STATUS);
    start(Json::array({step("room.init", recordedPushes()[0]["body"], 0)}), "", nullptr);
    ASSERT_TRUE(waitForTable());
    std::vector<std::pair<double, double>> turns;
    for (int i = 0; i < 4; ++i) {
        const double speed = replay().turnSpeed();
        advance(1.0 / 60);
        turns.emplace_back(speed, data().getTimeScale());
    }
    EXPECT_EQ(turns, (std::vector<std::pair<double, double>>{{2, 0.5}, {4, 0.25}, {0.5, 2}, {1, 1}}));

    std::vector<Json> asked;
    EventUtils::registeEventListener("ReplayTest", LobbyEventConfig::LOBBY_EVT_REPLAY_GAME,
                                     [&](Json& e) { asked.push_back(e["data"]); });
    replay().playNext();  // an empty id: the last round
    replay().playPer();   // none: the first round
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(replay().getIsPlay()) << "the replay goes on";
    start(Json::array({step("room.init", recordedPushes()[0]["body"], 0)}), "r-9", 77);
    replay().playNext();
    replay().playPer();
    EXPECT_EQ(asked, (std::vector<Json>{"r-9", "77"}));
    EXPECT_FALSE(replay().getIsPlay());
}

TEST_F(ReplayTest, AReplayAtSpeedFourEndsWithTheRecordsOfLivePlay) {
    const Json pushes = recordedPushes();
    // Live: the same pushes through the same handlers, at their recorded pace.
    Json steps = Json::array();
    long long time = 0;
    for (const Json& p : pushes) {
        time += p.value("gapMs", 0);
        steps.push_back(step(p["path"], p["body"], time));
    }
    game().onRoomInit(pushes[0]["body"]);
    ASSERT_TRUE(waitForTable());
    game().onSendCardComplete();
    for (std::size_t i = 1; i < pushes.size(); ++i) {
        const std::string path = pushes[i]["path"];
        if (path == "room.observe") game().onPlayerObserve(pushes[i]["body"]);
        if (path == "room.make") game().onPlayerDecisionData(pushes[i]["body"]);
        if (path == "room.finish") game().onSettlementNewMatch(pushes[i]["body"]);
        // Long enough for the push's made decisions to be shown, half a second each.
        advance(3 + 0.5 * static_cast<double>(pushes[i]["body"]["room"].value("finalDecisions", Json::array()).size()));
    }
    const Json live = finalRecords(data());
    ASSERT_FALSE(live.empty());

    start(steps);
    ASSERT_TRUE(waitForTable());
    for (int i = 0; i < 2; ++i) replay().turnSpeed();
    EXPECT_EQ(replay().getSpeed(), 4);
    advance(120);
    EXPECT_EQ(replay().getReplayData()->getPointer(), steps.size());
    EXPECT_EQ(finalRecords(data()), live);
}

// A step whose path is no text names no handler: before it was read as one, such a step threw
// and left the replay waiting for good. It is skipped with its gap and the next step comes.
TEST_F(ReplayTest, AStepWhosePathIsNoTextIsSkippedAndTheReplayGoesOn) {
    const Json pushes = recordedPushes();
    for (const Json& path : {Json(42), Json(nullptr), Json::array({"room.observe"}), Json({{"p", "room.make"}})}) {
        Json bad = step("room.observe", pushes[1]["body"], 600);
        bad["path"] = path;
        start(
            Json::array({step("room.init", pushes[0]["body"], 0), bad, step("room.observe", pushes[1]["body"], 1200)}));
        ASSERT_TRUE(waitForTable());
        advance(10);
        EXPECT_EQ(replay().getReplayData()->getPointer(), 3u) << path.dump();
        EXPECT_FALSE(replay().getIsPlay()) << path.dump() << ": the replay reached its end";
        EXPECT_FALSE(data().getPlayers().empty());
    }
}

}  // namespace
