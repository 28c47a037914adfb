#include <fstream>
#include <memory>

#include "BuildPaths.h"
#include "RoundTestBed.h"
#include "core/event/EventCallbacks.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "peer/PeerServer.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/rules/ToskRule.h"

namespace {

using phz::guidText;
namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;
using phz::PHZMQController;

Json readScenario(const std::string& name) {
    std::ifstream file(std::string(PHZ_SOURCE_DIR) + "/tests/scenarios/" + name);
    return Json::parse(file, nullptr, false);
}

// A recorded round played by the peer through the real stream: the client logs in, says it is
// ready, and the peer sends the round's pushes with their recorded gaps. The test stands in for
// the lobby (the comeback request) and the own hand view (the end of the deal).
class RecordedRoundTest : public RoundTestBed {
protected:
    void start(const std::string& scenario) {
        recording = readScenario(scenario)["rules"][1]["recording"];
        peer = std::make_unique<peer::PeerServer>();
        ASSERT_TRUE(peer->addScenario(readScenario(scenario)));
        ASSERT_TRUE(peer->start());
        MessageCenter& center = MessageCenter::getInstance();
        center.registerHandler("test", &GrpcDefines::auth_authToken,
                               [this](int, const Json&, const Json&, const std::string&) { loggedIn = true; });
        center.registerHandler("test", &GrpcDefines::room_voice,
                               [this](int, const Json&, const Json&, const std::string&) { ++markers; });
        // The lobby's reader of the sync reply raises the comeback with it.
        center.registerHandler("test", &GrpcDefines::room_sync,
                               [](int, const Json& reply, const Json&, const std::string&) {
                                   EventUtils::dispatchEvent(E::EVENT_COMEBACK, {{"data", reply}});
                               });
        ASSERT_TRUE(center.setMetaDatas({"env", "authcode", "gameid", "platformid", "channelid"},
                                        {"dev", "code-1", "1001", "3", "7"}));
        center.createNetClient(
            "127.0.0.1", peer->port(),
            [](bool) {
                MessageCenter::getInstance().sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});
            },
            MessageCenter::NET_TYPE_GRPC);
        ASSERT_TRUE(pump([this] { return loggedIn; }));
        ASSERT_TRUE(MessageCenter::getInstance().sendMsg(&GrpcDefines::room_ready, {{"ready", true}}));
    }
    ~RecordedRoundTest() override {
        if (peer) peer->stop();
    }

    // One frame of 1/60 s at a time, waiting for the stream's posts; the queue's size is noted
    // whenever it shrinks, with the virtual time.
    bool pump(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            const int before = phz::PHZNamespace::find()->mqCtl->getSize();
            hd_.pumpUntil([] { return false; }, 1.f / 60, 1);
            clock_ += 1.0 / 60;
            if (mq().getSize() < before) pops.push_back(clock_);
        }
        return done();
    }
    // Waits until a marker sent after `path` arrived, so that the push surely was handled.
    void pushAndSettle(const std::string& path, const Json& body) {
        const int seen = markers;
        peer->push(path, body.dump());
        peer->push("room.voice", "{}");
        ASSERT_TRUE(pump([&] { return markers > seen; }));
    }
    std::vector<int> ownDeal() const { return recording["deal"]["1001"].get<std::vector<int>>(); }

    std::unique_ptr<peer::PeerServer> peer;
    Json recording;
    bool loggedIn = false;
    int markers = 0;
    std::vector<double> pops;
};

std::vector<std::string> openingEvents(int seats) {
    std::vector<std::string> out = {E::EVENT_SENDINFO,         E::EVENT_UPDATE_DEALER,   E::EVENT_SENDHANDCARD,
                                    E::EVENT_UPDATE_CARDCOUNT, E::EVENT_UPDATE_CURROUND, E::EVENT_UPDATE_SCORE};
    for (int view = 2; view <= seats; ++view) out.push_back(E::EVENT_UPDATE_HANDCARDBOX);
    return out;
}

// The own hand a push or a reply gives, sorted; empty when it gives none.
std::vector<int> ownCardsIn(const Json& room) {
    for (const Json& p : room.value("players", Json::array()))
        if (guidText(p["guid"]) == "1001") {
            std::vector<int> cards = p.value("cards", std::vector<int>{});
            std::sort(cards.begin(), cards.end());
            return cards;
        }
    return {};
}

std::vector<int> sortedHand(const phz::PHZPlayerData& player) {
    std::vector<int> cards = player.getCardSetData()->getOriginalCards();
    std::sort(cards.begin(), cards.end());
    return cards;
}

TEST_F(RecordedRoundTest, TwoPlayerRoundFlowsThroughTheQueueAndComesBackIntoTheSameRound) {
    start("round_two.json");
    ASSERT_TRUE(pump([this] { return table() && !raised.empty(); }));
    EXPECT_EQ(names(), openingEvents(2));
    const Json& init = recording["pushes"][0]["body"]["room"];
    EXPECT_EQ(data().getRoomCode(), init["code"]);
    EXPECT_EQ(data().getMyPlayer()->getCardSetData()->getOriginalCards(), ownDeal());
    EXPECT_EQ(data().getPlayerByGUid("1002")->getViewId(), 2);
    EXPECT_TRUE(data().getMyPlayer()->getIsDealer());
    EXPECT_EQ(data().getCardCount(), static_cast<int>(init["cards"].size()));
    EXPECT_EQ(data().getDecisionTime(), 15);
    EXPECT_EQ(mq().getStatus(), PHZMQController::PAUSE);

    // The rest of the round waits while the hands are dealt.
    const int queued = static_cast<int>(recording["pushes"].size()) - 1;
    ASSERT_TRUE(pump([&] { return mq().getSize() == queued; }));
    pushAndSettle("room.observe", {{"room", {{"code", 999999}, {"players", Json::array()}}}});
    EXPECT_EQ(mq().getSize(), queued) << "a push for another room is not queued";

    pops.clear();
    const double dealt = clock_;
    game().onSendCardComplete();
    ASSERT_TRUE(pump([&] { return mq().getSize() == 0; }));
    ASSERT_EQ(pops.size(), static_cast<std::size_t>(queued - 1)) << "the first ran with the end of the deal";
    for (std::size_t i = 0; i < pops.size(); ++i)
        EXPECT_NEAR(pops[i] - dealt, 0.1 * static_cast<double>(i + 1), 0.02) << "push " << i + 2;
    // The peer's own result, once the last decisions are on the screen: the settlement is read
    // from its finishInfo.
    ASSERT_TRUE(pump([this] { return game().getSettlementRecord() != nullptr; }));
    EXPECT_TRUE(game().getSettlementData()["room"].contains("finishInfo"));
    EXPECT_EQ(data().getRoomCode(), init["code"]) << "the last room stays in the records";

    // Once the made decisions are shown, the own hand is the one the last push that named it
    // gave, though no hand view took the cards of the plays and groups.
    ASSERT_TRUE(pump([&] { return !game().isShowing(); }));
    pump([] { return false; }, 60);
    std::vector<int> lastServerHand;
    for (const Json& push : recording["pushes"])
        if (const std::vector<int> cards = ownCardsIn(push["body"]["room"]); !cards.empty()) lastServerHand = cards;
    phz::PHZPlayerData* self = data().getMyPlayer();
    EXPECT_EQ(sortedHand(*self), lastServerHand);
    // The comeback into the round, as the peer answered it just after the own first play: the
    // same records, the hand the server held then, redrawn only where it differs.
    const Json snapshot = readScenario("round_two.json")["rules"][2]["reply"]["body"];
    ASSERT_EQ(snapshot["round"], 1);
    const bool sameHand = sortedHand(*self) == ownCardsIn(snapshot);
    raised.clear();
    ASSERT_TRUE(MessageCenter::getInstance().sendMsg(&GrpcDefines::room_sync, {{"code", init["code"]}}));
    ASSERT_TRUE(pump([this] {
        return std::any_of(raised.begin(), raised.end(),
                           [](const Raised& r) { return r.name == E::EVENT_UPDATE_SCORE; });
    }));
    EXPECT_EQ(data().getMyPlayer(), self);
    EXPECT_EQ(sortedHand(*self), ownCardsIn(snapshot));
    std::vector<std::string> opening;
    for (const Raised& r : raised) {
        if (r.name == E::EVENT_UPDATE_TINGBTN || r.name == E::EVENT_HANDCARD_SHOWTING || r.name == E::EVENT_TING_LIGHT)
            continue;
        opening.push_back(r.name);
        if (r.name == E::EVENT_UPDATE_SCORE) break;
    }
    EXPECT_EQ(opening, (std::vector<std::string>{E::EVENT_SENDINFO, E::EVENT_UPDATE_DEALER, E::EVENT_UPDATECARD,
                                                 E::EVENT_TUOGUAN, E::EVENT_UPDATE_CARDCOUNT, E::EVENT_UPDATE_CURROUND,
                                                 E::EVENT_UPDATE_SCORE}));
    const auto card =
        std::find_if(raised.begin(), raised.end(), [](const Raised& r) { return r.name == E::EVENT_UPDATECARD; });
    EXPECT_EQ(card->data["fouceUpdate"], !sameHand);
    EXPECT_EQ(mq().getStatus(), PHZMQController::RUNING);
}

TEST_F(RecordedRoundTest, ThreePlayerRoundAndAComebackIntoTheNextRound) {
    start("round_three.json");
    ASSERT_TRUE(pump([this] { return table() && !raised.empty(); }));
    EXPECT_EQ(names(), openingEvents(3));
    const Json& init = recording["pushes"][0]["body"]["room"];
    EXPECT_EQ(data().getCardCount(), static_cast<int>(init["cards"].size()));
    EXPECT_EQ(data().getPlayerByGUid("1003")->getViewId(), 3);
    const int queued = static_cast<int>(recording["pushes"].size()) - 1;
    ASSERT_TRUE(pump([&] { return mq().getSize() == queued; }));
    game().onSendCardComplete();
    ASSERT_TRUE(pump([&] { return mq().getSize() == 0; }));
    ASSERT_TRUE(pump([this] { return game().getSettlementRecord() != nullptr; }));

    const Json snapshot = readScenario("round_three.json")["rules"][2]["reply"]["body"];
    const phz::PHZPlayerData* self = data().getMyPlayer();
    raised.clear();
    ASSERT_TRUE(MessageCenter::getInstance().sendMsg(&GrpcDefines::room_sync, {{"code", init["code"]}}));
    ASSERT_TRUE(pump([this] {
        return std::any_of(raised.begin(), raised.end(), [](const Raised& r) { return r.name == E::EVENT_UPDATECARD; });
    }));
    EXPECT_NE(data().getMyPlayer(), self) << "another round: the records are made anew";
    EXPECT_EQ(data().getCurRound(), 2);
    const auto card =
        std::find_if(raised.begin(), raised.end(), [](const Raised& r) { return r.name == E::EVENT_UPDATECARD; });
    EXPECT_EQ(card->data["fouceUpdate"], true);
    EXPECT_EQ(sortedHand(*data().getMyPlayer()), ownCardsIn(snapshot));
}

// The recorded rounds are the peer's real rounds: whole deals of legal card values, a hu by the
// recorded winner on the card the result names, and a settlement whose groups add up to the
// hu-xi each seat is given (the winner's reaching the room's line).
TEST(RecordedRounds, AreConsistentWithTheRules) {
    for (const char* name : {"round_two.json", "round_three.json"}) {
        const Json rec = readScenario(name)["rules"][1]["recording"];
        std::array<int, 21> copies{};
        int dealt = 0;
        for (const auto& [guid, cards] : rec["deal"].items()) {
            for (int c : cards.get<std::vector<int>>()) ++copies[static_cast<std::size_t>(c)];
            dealt += static_cast<int>(cards.size());
        }
        const Json& init = rec["pushes"][0]["body"]["room"];
        EXPECT_EQ(dealt + static_cast<int>(init["cards"].size()), 80) << name;
        for (int v = 1; v <= 20; ++v) EXPECT_LE(copies[static_cast<std::size_t>(v)], 4) << name << " value " << v;

        int huCard = 0;
        for (const Json& push : rec["pushes"])
            for (const Json& d : push["body"]["room"].value("finalDecisions", Json::array()))
                if (d["type"] == D::HU) {
                    EXPECT_EQ(guidText(d["guid"]), guidText(rec["winner"])) << name;
                    huCard = d["keyCards"][0];
                }
        const Json& last = rec["pushes"].back();
        ASSERT_EQ(last["path"], "room.finish") << name;
        const Json settle = Json::parse(last["body"]["room"]["finishInfo"]["settleInfo"].get<std::string>());
        ASSERT_EQ(settle["agentInfo"].size(), rec["deal"].size()) << name;
        for (const Json& agent : settle["agentInfo"]) {
            const Json& cards = agent["cardsInfo"];
            const bool winner = guidText(agent["guid"]) == guidText(rec["winner"]);
            int total = 0;
            for (const Json& n : cards["deskCardHuCounts"]) total += n.get<int>();
            if (winner) {
                for (const Json& n : cards["handCardHuCounts"]) total += n.get<int>();
                for (const Json& group : cards["handCards"])
                    EXPECT_FALSE(phz::ToskRule::isGroupIllegal(group.get<std::vector<int>>())) << name << " " << group;
                EXPECT_EQ(cards["huCard"], huCard) << name;
                EXPECT_EQ(agent["settleInfo"]["huShu"], rec["huXi"]) << name;
                EXPECT_GE(total, init["config"]["ziPai"]["huCountLine"].get<int>()) << name;
            }
            EXPECT_EQ(agent["settleInfo"]["huShu"], total) << name << ": the groups of " << agent["guid"];
        }
    }
}

}  // namespace
